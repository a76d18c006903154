#pragma once

#include <map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/StateGraph.h"

namespace Engine {

/// The states, transitions and layers that animators play; docs/animation.md shows how one is written.
class AnimatorController final : public Asset {
public:
    static void Describe(Type<AnimatorController>& type);

    /// The top bone of a mask, by the indices of its rotation and, from the root down, of its ancestors' rotations.
    struct MaskRoot {
        int channel = 0;
        std::vector<int> ancestors;
    };
    struct Layer {
        static Layer FromContent(const Reader& reader) { return {StateGraph::FromContent(reader), {}, {}}; }

        StateGraph graph;
        /// Those that its clips animate and its mask lets through.
        std::vector<int> channels;
        std::vector<MaskRoot> maskRoots;
    };

    const std::vector<Layer>& Layers() const { return m_layers; }
    /// Everything that any of its clips animates.
    const std::vector<Channel>& Channels() const { return m_channels; }
    const std::map<Name, float>& Defaults() const { return m_defaults; }
    float DefaultOf(Name parameter) const;
    /// Every parameter that its defaults, transitions, speeds and curves name; its animators share the list.
    const std::shared_ptr<ParameterNames>& Parameters() const { return m_parameters; }
    bool HasRootMotion() const { return m_hasRootMotion; }

private:
    void OnLoaded() override;
    void CollectChannels(Layer& layer);
    void ResolveParameters(StateGraph& graph);
    int IndexOf(const Channel& channel);
    void ApplyMask(Layer& layer) const;

    std::map<Name, float> m_defaults;
    std::vector<Layer> m_layers;

    std::vector<Channel> m_channels;
    bool m_hasRootMotion = false;
    std::shared_ptr<ParameterNames> m_parameters = std::make_shared<ParameterNames>();
};

}
