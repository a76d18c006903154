/*
 * Reads trees of blended motions and boils them down to weighted clips. FromContent builds the
 * tree and checks the limits that blending relies on. ClipMix::Update then damps the inputs, walks
 * the tree through Add to collect clips, and scales their weights to add up to 1. The parts point
 * into the tree, so it must outlive the mix and stay where it is.
 */
#include "engine/animation/Motion.h"

#include <algorithm>
#include <span>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameters.h"

namespace Engine {

namespace {

constexpr std::size_t MAX_CHILDREN = 32;
/// A clip with less weight than this is not worth sampling.
constexpr float NEGLIGIBLE = 0.004f;

/// 1 at the child's own place, falling to 0 at whichever other child is in the way first. On a line that is the
/// ordinary blend between two neighbours.
float InfluenceOf(const Motion& child, std::span<const Motion> children, Vec2 input) {
    const Vec2 offset = input - child.at;
    float influence = 1.0f;
    for (const Motion& other : children) {
        if (&other == &child) continue;
        const Vec2 way = other.at - child.at;
        // For children at 0 and 2 and an input of 0.5, the first gets 1 - 1/4 = 0.75 and the
        // second 1 - 3/4 = 0.25.
        influence = std::min(influence, 1.0f - glm::dot(offset, way) / glm::dot(way, way));
        if (influence <= 0.0f) return 0.0f;
    }
    return influence;
}

}

Motion Motion::FromContent(const Reader& reader) {
    Motion motion;
    if (!reader.Has("children")) {
        motion.clip = reader.As<Ref<AnimationClip>>();
        return motion;
    }
    reader.AllowOnly({"x", "y", "damping", "children"});
    motion.x = reader.Get<Name>("x");
    motion.y = reader.Get<Name>("y", {});
    motion.damping = reader.Get("damping", 0.0f);

    const Reader children = reader["children"];
    if (children.Raw().Items().size() > MAX_CHILDREN) children.Fail("too many motions in one blend");
    for (int i = 0; i < children.Size(); ++i) {
        Motion child = FromContent(children[i][2]);
        child.at = {children[i][0].As<float>(), children[i][1].As<float>()};
        // Two children at one place would make InfluenceOf divide by zero.
        if (std::ranges::count(motion.children, child.at, &Motion::at) > 0) children[i].Fail("its place is taken");
        motion.children.push_back(std::move(child));
    }
    return motion;
}

void Motion::Visit(const std::function<void(Motion&)>& visit) {
    visit(*this);
    for (Motion& child : children) child.Visit(visit);
}

void ClipMix::Update(const Motion& motion, const AnimatorParameters& parameters, float deltaTime) {
    // The inputs move before Add reads them, so the blend uses this step's values.
    for (DampedInput& input : std::span(m_inputs.data(), m_inputCount))
        input.value = Lerp(input.value, parameters.Get(input.name), DampedShare(input.damping, deltaTime));

    m_partCount = 0;
    Add(motion, 1.0f, parameters);

    float total = 0.0f;
    for (const Part& part : *this) total += part.weight;
    m_rate = m_partCount > 0 ? 0.0f : 1.0f;
    for (Part& part : std::span(m_parts.data(), m_partCount)) {
        // Add leaves out tiny shares, so the rest must be scaled up again. Clips of 1 and 2
        // seconds at half weight each give a rate of 0.5 + 0.25 = 0.75 passes per second.
        part.weight /= total;
        m_rate += part.weight / part.motion->clip->Length();
    }
}

const AnimationClip* ClipMix::Heaviest() const {
    return m_partCount > 0 ? std::ranges::max_element(*this, {}, &Part::weight)->motion->clip.Get() : nullptr;
}

float ClipMix::Input(Name name, float damping, const AnimatorParameters& parameters) {
    if (damping <= 0.0f) return parameters.Get(name);
    // The first use of a damped name starts at the parameter's present value, with no trailing,
    // and fixes its damping for this mix.
    for (const DampedInput& input : std::span(m_inputs.data(), m_inputCount))
        if (input.name == name) return input.value;
    const float value = parameters.Get(name);
    // Once all slots are taken, further names follow their parameters undamped.
    if (m_inputCount < std::ssize(m_inputs)) m_inputs[m_inputCount++] = {name, value, damping};
    return value;
}

void ClipMix::Add(const Motion& motion, float weight, const AnimatorParameters& parameters) {
    if (motion.children.empty()) {
        // Clips beyond the room for parts are dropped, and Update spreads their weight over the
        // others.
        if (motion.clip && m_partCount < std::ssize(m_parts)) m_parts[m_partCount++] = {&motion, weight};
        return;
    }
    const Vec2 input{Input(motion.x, motion.damping, parameters),
                     motion.y.IsEmpty() ? 0.0f : Input(motion.y, motion.damping, parameters)};
    // FromContent caps the number of children, which keeps the loop below inside this array.
    std::array<float, MAX_CHILDREN> influences;
    float total = 0.0f;
    for (std::size_t i = 0; i < motion.children.size(); ++i)
        total += influences[i] = InfluenceOf(motion.children[i], motion.children, input);
    for (std::size_t i = 0; i < motion.children.size(); ++i)
        if (const float share = weight * influences[i] / total; share > NEGLIGIBLE)
            Add(motion.children[i], share, parameters);
}

}
