/*
 * Blends what an animator's layers play into one value for each channel, then writes the values to
 * objects, component properties and animator parameters. Clear starts a frame; each AddLayer then
 * gathers its clips as weighted sums in s_sums and lays their averages over m_values, so layers
 * must be added from the bottom up. WriteCurves and WritePose read the result. Keep copies it out,
 * and Restore puts such a copy in place of Clear and AddLayer.
 */
#include "engine/animation/PoseBlender.h"

#include <algorithm>

#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/IAnimatable.h"
#include "engine/animation/PackedRotation.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

namespace Engine {

namespace {

using Kind = Channel::Kind;

/// A weight this high leaves nothing of what lies below.
constexpr float FULL_WEIGHT = 0.999f;

Vec4 ValueOf(const GameObject& object, Kind kind) {
    if (kind == Kind::Rotation) return Pack(object.LocalRotation());
    return {kind == Kind::Position ? object.LocalPosition() : object.LocalScale(), 0.0f};
}

}

PoseBlender::PoseBlender(const AnimatorController& controller, GameObject& root)
    : m_checkedAtCount(GameObject::DestroyedMarkedCount()) {
    // Each channel adds an entry to the states, targets and objects even when nothing was found,
    // so one index fits them all. Curves and properties get a null target, which keeps WritePose
    // from taking them for transforms.
    for (const Channel& channel : controller.Channels()) {
        const int index = static_cast<int>(m_states.size());
        m_states.push_back({channel.kind});
        GameObject* object = channel.path.empty() ? &root : root.Find(channel.path);
        GameObject* target = nullptr;
        if (channel.kind == Kind::Curve) {
            m_curves.push_back({index, channel.name, controller.DefaultOf(channel.name)});
        } else if (channel.kind != Kind::Property) {
            target = object;
            if (object) object->MarkAsHeldPlainly();
        } else if (object) {
            BindProperty(index, *object, channel.name.Text());
        }
        m_targets.push_back(target);
        m_objects.emplace_back(target);
    }
    m_values.resize(m_states.size());
}

void PoseBlender::CheckObjects() {
    if (m_checkedAtCount == GameObject::DestroyedMarkedCount()) return;
    m_checkedAtCount = GameObject::DestroyedMarkedCount();
    for (std::size_t i = 0; i < m_targets.size(); ++i) m_targets[i] = m_objects[i];
}

void PoseBlender::BindProperty(int channel, const GameObject& object, std::string_view name) {
    const std::size_t dot = name.find('.');
    for (Component* component : object.GetComponents<Component>()) {
        auto* animatable = dynamic_cast<IAnimatable*>(component);
        if (!animatable || component->ClassName() != name.substr(0, dot)) continue;
        m_properties.push_back({channel, animatable, name.substr(dot + 1)});
        return;
    }
    Log::Error(&object, "A clip drives {}, but no such component here can be animated.", name);
}

void PoseBlender::Clear() {
    CheckObjects();
    for (ChannelState& state : m_states) state.hasValue = false;
    for (const CurveSlot& curve : m_curves) {
        m_values[curve.channel] = Vec4(curve.defaultValue);
        m_states[curve.channel].hasValue = true;
    }
}

void PoseBlender::AddLayer(const AnimatorController::Layer& layer, const LayerPlayer& player, float weight) {
    if (weight <= 0.0f) return;
    s_sums.assign(m_states.size(), Sum{});
    float playing = 0.0f;
    for (const LayerPlayer::Visit& visit : player.Visits()) {
        for (const ClipMix::Part& part : visit.mix) {
            Accumulate(*part.motion, visit.time, visit.weight * part.weight);
            playing += visit.weight * part.weight;
        }
    }
    if (playing <= 0.0f) return;

    // A clip without the curve counts as playing its default. With a default of 1 and a playing
    // weight of 1, a clip of weight 0.25 whose curve is 3 gives 0.75 + 1 * (1 - 0.25) = 1.5.
    for (const CurveSlot& curve : m_curves) {
        Sum& sum = s_sums[curve.channel];
        sum = {sum.value + Vec4(curve.defaultValue * (playing - sum.weight)), playing};
    }
    // Must come before Override, which may replace the very values in m_values that the lower
    // layers' facing is worked out from.
    for (const AnimatorController::MaskRoot& root : layer.maskRoots) KeepFacing(root);
    for (const int channel : layer.channels) Override(channel, s_sums[channel], weight);
}

void PoseBlender::Accumulate(const Motion& motion, float time, float weight) {
    const AnimationClip& clip = *motion.clip;
    const AnimationClip::Frames frames = clip.FramesAt(time);
    const float afterWeight = weight * frames.fraction;
    const float beforeWeight = weight - afterWeight;
    for (int i = 0; i < std::ssize(motion.channels); ++i) {
        Sum& sum = s_sums[motion.channels[i]];
        const Vec4 value = frames.before[i] * beforeWeight + frames.after[i] * afterWeight;
        // A quaternion and its negative are the same rotation but would cancel in a sum, so each
        // is flipped to the side of the sum so far; the first has nothing to match. Testing `i`
        // relies on a clip's rotation tracks coming first.
        sum.value += i < clip.RotationCount() && sum.weight > 0.0f ? NearestTo(sum.value, value) : value;
        sum.weight += weight;
    }
}

// An archer's chest faces as it does in the archer's clip, wherever the walk below turns the hips.
void PoseBlender::KeepFacing(const AnimatorController::MaskRoot& root) {
    Sum& top = s_sums[root.channel];
    if (top.weight <= 0.0f) return;
    Quat parentBelow;
    Quat parentInLayer;
    for (const int ancestor : root.ancestors) {
        // An ancestor that either side lacks is left out of both products, so it cannot count as a
        // difference between them.
        if (!m_states[ancestor].hasValue || s_sums[ancestor].weight <= 0.0f) continue;
        parentBelow *= UnpackRotation(m_values[ancestor]);
        parentInLayer *= UnpackRotation(s_sums[ancestor].value);
    }
    // parentInLayer * top is the facing in the layer's own clips; taking parentBelow off makes it
    // local to the parents as the lower layers pose them. Override divides by the weight, so it is
    // multiplied back in here.
    top.value = Pack(Inverse(parentBelow) * parentInLayer * UnpackRotation(top.value)) * top.weight;
}

void PoseBlender::Override(int channel, const Sum& sum, float layerWeight) {
    if (sum.weight <= 0.0f) return;
    // Clips that lack the channel leave their part to what lies below: tracks weighing 0.5 in a
    // layer of weight 0.8 give a share of 0.4, so 0.6 of the lower value stays.
    const float share = sum.weight * layerWeight;
    Vec4 value = sum.value * (1.0f / sum.weight);
    ChannelState& state = m_states[channel];
    // With no value below, the object's present transform stands in. A property has no target to
    // read, so its first value is taken whole, whatever the share.
    if (share < FULL_WEIGHT && (state.hasValue || m_targets[channel])) {
        const Vec4 below = state.hasValue ? m_values[channel] : ValueOf(*m_targets[channel], state.kind);
        value = Lerp(below, state.kind == Kind::Rotation ? NearestTo(below, value) : value, share);
    }
    m_values[channel] = value;
    state.hasValue = true;
}

void PoseBlender::WriteCurves(AnimatorParameters& parameters) const {
    for (const CurveSlot& curve : m_curves) parameters.Set(curve.name, m_values[curve.channel].x);
}

void PoseBlender::PrefetchPose() const {
    // The local pose shares its cache line with the flags that marking the object stale reads.
    for (const GameObject* target : m_targets)
        if (target) __builtin_prefetch(&target->LocalPose(), 1);
}

void PoseBlender::Keep(PoseSample& sample) const {
    sample.values.assign(m_values.begin(), m_values.end());
    sample.hasValue.resize(m_states.size());
    for (std::size_t i = 0; i < m_states.size(); ++i) sample.hasValue[i] = m_states[i].hasValue;
}

void PoseBlender::Restore(const PoseSample& sample) {
    CheckObjects();
    // A sample of another controller's run has other channels: it fits only where the counts agree.
    if (sample.values.size() != m_values.size()) return;
    std::copy(sample.values.begin(), sample.values.end(), m_values.begin());
    for (std::size_t i = 0; i < m_states.size(); ++i) m_states[i].hasValue = sample.hasValue[i];
}

void PoseBlender::WritePose() {
    CheckObjects();
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        GameObject* target = m_targets[i];
        if (!target || !m_states[i].hasValue) continue;
        if (m_states[i].kind == Kind::Rotation)
            target->SetLocalRotation(UnpackRotation(m_values[i]));
        else if (m_states[i].kind == Kind::Position)
            target->SetLocalPosition(m_values[i]);
        else
            target->SetLocalScale(m_values[i]);
    }
    for (Property& property : m_properties) {
        const int channel = property.channel;
        if (!property.component || !m_states[channel].hasValue ||
            property.component->Animate(property.name, m_values[channel]))
            continue;
        Log::Error("A clip drives \"{}\", which its component cannot animate.", property.name);
        // Without its component the property is skipped from now on, so the error is logged once
        // and not every frame.
        property.component = nullptr;
    }
}

}
