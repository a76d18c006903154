#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/animation/PoseSample.h"

namespace Engine {

class IAnimatable;

/// Samples what the layers of one animator play, lays them over one another and writes the result to the objects.
class PoseBlender {
public:
    /// Finds the objects below `root` that the controller's channels name. Missing ones are left out.
    PoseBlender(const AnimatorController& controller, GameObject& root);

    void Clear();
    void AddLayer(const AnimatorController::Layer& layer, const LayerPlayer& player, float weight);
    void WriteCurves(AnimatorParameters& parameters) const;
    /// Leaves alone what nothing that plays has a track for.
    void WritePose();
    /// Asks for the memory that WritePose writes, so that it is on its way while another figure is written.
    void PrefetchPose() const;

    /// What has been blended since Clear; copied into `sample`, whose memory is reused.
    void Keep(PoseSample& sample) const;
    /// In place of the layers: the values of a kept sample, for WritePose.
    void Restore(const PoseSample& sample);

private:
    struct ChannelState {
        Channel::Kind kind = Channel::Kind::Rotation;
        /// Whether anything that plays has given the channel a value.
        bool hasValue = false;
    };
    struct Sum {
        Vec4 value;
        float weight = 0.0f;
    };
    struct Property {
        int channel = 0;
        Ref<IAnimatable> component;
        Name name;
    };
    struct CurveSlot {
        int channel = 0;
        Name name;
        float defaultValue = 0.0f;
    };

    void BindProperty(int channel, const GameObject& object, std::string_view name);
    /// Lets go of the objects that have been destroyed.
    void CheckObjects();
    void Accumulate(const Motion& motion, float time, float weight);
    void KeepFacing(const AnimatorController::MaskRoot& root);
    void Override(int channel, const Sum& sum, float layerWeight);

    // By channel, each in an array of its own: blending touches the values and states, writing the pose adds the
    // targets, and neither touches the rest.
    std::vector<Vec4> m_values;
    std::vector<ChannelState> m_states;
    /// Plain, so that writing the pose reads nothing but the bones themselves; see CheckObjects.
    std::vector<GameObject*> m_targets;
    std::uint64_t m_checkedAtCount = 0;
    std::vector<Property> m_properties;
    std::vector<CurveSlot> m_curves;
    /// What the targets are checked against.
    std::vector<Ref<GameObject>> m_objects;
    /// Of the layer that is being added, by channel. They last only while it is added, so all animators share them, and
    /// they stay in the cache from one figure to the next.
    static inline std::vector<Sum> s_sums;
};

}
