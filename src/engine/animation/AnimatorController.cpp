/*
 * Prepares a loaded controller for its animators: parameter names become slots, and the channels
 * of all clips merge into one list, to which layers, motions and mask roots refer by index.
 * OnLoaded drives this layer by layer, collecting channels before applying the mask, which
 * searches and then trims them. The merged list only grows, so an index once handed out stays
 * valid.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

/// A used trigger remembers its layers in the bits of one word.
constexpr std::size_t MAX_LAYERS = 32;

// The outer slashes make searches match whole bone names: "Arm" is found in "Hips/Arm" but not in
// "Hips/ArmTwist".
std::string Enclosed(std::string_view path) {
    return '/' + std::string(path) + '/';
}

bool IsUnder(const Channel& channel, std::string_view bone) {
    return Enclosed(channel.path).find(Enclosed(bone)) != std::string::npos;
}

bool IsRotationOf(const Channel& channel, std::string_view bone) {
    return channel.kind == Channel::Kind::Rotation && Enclosed(channel.path).ends_with(Enclosed(bone));
}

bool IsRotationAbove(const Channel& channel, const Channel& below) {
    return channel.kind == Channel::Kind::Rotation && below.path.starts_with(channel.path + '/');
}

}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::m_defaults);
    type.Field("layers", &AnimatorController::m_layers);
}

float AnimatorController::DefaultOf(Name parameter) const {
    const auto found = m_defaults.find(parameter);
    return found == m_defaults.end() ? 0.0f : found->second;
}

void AnimatorController::OnLoaded() {
    if (m_layers.empty() || m_layers.size() > MAX_LAYERS) throw std::runtime_error("a controller has 1 to 32 layers");
    for (const auto& [name, value] : m_defaults) m_parameters->Add(name);
    for (Layer& layer : m_layers) {
        ResolveParameters(layer.graph);
        CollectChannels(layer);
        if (!layer.graph.mask.empty()) ApplyMask(layer);
    }
    // Waits until all layers have filled m_channels. A curve named like a parameter that already
    // has a slot shares that slot.
    for (const Channel& channel : m_channels)
        if (channel.kind == Channel::Kind::Curve) m_parameters->Add(channel.name);
}

void AnimatorController::ResolveParameters(StateGraph& graph) {
    for (StateNode& node : graph.nodes) {
        if (!node.speedParameter.IsEmpty()) node.speedSlot = m_parameters->Add(node.speedParameter);
        for (Transition& transition : node.transitions)
            for (Condition& condition : transition.conditions) condition.slot = m_parameters->Add(condition.parameter);
    }
}

void AnimatorController::CollectChannels(Layer& layer) {
    for (StateNode& node : layer.graph.nodes) {
        node.motion.Visit([&](Motion& motion) {
            if (!motion.clip) return;
            m_hasRootMotion |= motion.clip->HasRootMotion();
            for (const Channel& channel : motion.clip->Channels()) {
                const int index = IndexOf(channel);
                // Entry i belongs to the clip's channel i, so nothing is left out here, not even a
                // channel that the mask later takes from the layer.
                motion.channels.push_back(static_cast<std::uint16_t>(index));
                if (std::ranges::count(layer.channels, index) == 0) layer.channels.push_back(index);
            }
        });
    }
}

int AnimatorController::IndexOf(const Channel& channel) {
    const int index = static_cast<int>(std::ranges::find(m_channels, channel) - m_channels.begin());
    // A failed search yields the old size, which is just where the new channel lands.
    if (index == std::ssize(m_channels)) m_channels.push_back(channel);
    return index;
}

void AnimatorController::ApplyMask(Layer& layer) const {
    for (const std::string& bone : layer.graph.mask) {
        const auto top =
            std::ranges::find_if(layer.channels, [&](int index) { return IsRotationOf(m_channels[index], bone); });
        if (top == layer.channels.end()) throw std::runtime_error("no clip of the layer turns its mask's " + bone);
        MaskRoot root{*top, {}};
        for (const int index : layer.channels)
            if (IsRotationAbove(m_channels[index], m_channels[*top])) root.ancestors.push_back(index);
        // Each ancestor's path is the beginning of the next one's, so ordering by length runs from
        // the root down.
        std::ranges::sort(root.ancestors, {}, [&](int index) { return m_channels[index].path.size(); });
        layer.maskRoots.push_back(std::move(root));
    }
    // Comes after the roots are found, because their ancestors mostly lie outside the mask and are
    // dropped here. With the mask "Spine", "Hips/Spine/Head" stays and "Hips" goes; curves stay
    // under any mask.
    std::erase_if(layer.channels, [&](int index) {
        const Channel& channel = m_channels[index];
        return channel.kind != Channel::Kind::Curve &&
               std::ranges::none_of(layer.graph.mask, [&](const std::string& bone) { return IsUnder(channel, bone); });
    });
}

}
