#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/LimbGoal.h"
#include "engine/animation/PoseSample.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/object/Component.h"

namespace Engine {

class Animator;
class AnimatorController;
class CharacterMover;
class LayerPlayer;

/// A component on an animator's own object that moves the body itself; the animator then moves nothing.
class IRootMotionHandler {
public:
    /// After the frame's clip events; read DeltaPosition and DeltaRotation. Not called while the animator stands still.
    virtual void OnAnimatorMove() = 0;

protected:
    ~IRootMotionHandler() = default;
};

/// A component on an animator's object, or on one of its ancestors, that sets the animator's IK goals.
class IAnimatorIKHandler {
public:
    /// After the pose is written, for each layer of the controller that has `ikPass = true`.
    virtual void OnAnimatorIK(int layer) = 0;

protected:
    ~IAnimatorIKHandler() = default;
};

/// Off; keeping the frames that the animator plays; or showing one of them in place of playing.
enum class AnimatorRecorderMode { Offline, Record, Playback };

/// Plays a controller on the objects below it, and sends the clips' events to its own object as messages.
/// docs/animation.md describes controllers and clips.
///
/// Disabling it stops it where it is. Reactivating its object starts it afresh, keeping only the parameters and Play
/// calls of that frame.
class Animator final : public Component {
public:
    static void Describe(Type<Animator>& type);

    Animator();
    ~Animator() override;

    AnimatorController* Controller() const { return m_controller; }
    /// Another controller starts from its default states; the parameters stay.
    void SetController(AnimatorController* controller);

    /// Scales time and root motion; at 0 nothing advances and no transition is taken.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // Parameters need no declaration and read back at once; one never written reads as its default, else 0 or false.

    float GetFloat(Name name) const;
    int GetInteger(Name name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(Name name) const { return GetFloat(name) != 0.0f; }
    void SetFloat(Name name, float value) { m_parameters.Set(name, value); }
    /// Closes about two thirds of the gap to the value in `dampTime` seconds.
    void SetFloat(Name name, float value, float dampTime, float deltaTime);
    void SetInteger(Name name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(Name name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// Stays set until a transition uses it, or it is reset or written false.
    void SetTrigger(Name name) { m_parameters.SetTrigger(name); }
    void ResetTrigger(Name name) { SetBool(name, false); }

    // Layers. One that does not exist, or has not played yet, has an empty state.

    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    bool IsInTransition(int layer = 0) const;
    /// During a transition, the state that is fading out.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// Empty outside a transition.
    AnimatorStateInfo NextState(int layer = 0) const;
    /// Cuts to a state or sub-machine, by name or full path, when the animator next advances.
    void Play(Name state, int layer = 0, float normalizedTime = 0.0f);

    // Root motion of this frame.

    /// In the world, with its height.
    Vec3 DeltaPosition() const { return m_deltaPosition; }
    Quat DeltaRotation() const { return m_deltaRotation; }
    /// Without a handler, root motion moves the nearest mover at or above the animator, or else its own object.
    bool ApplyRootMotion() const { return m_applyRootMotion; }
    void SetApplyRootMotion(bool apply) { m_applyRootMotion = apply; }

    // The IK pass. Goals are set in OnAnimatorIK and hold for that frame.

    /// None when the figure has no "Head".
    GameObject* HeadBone();
    void SetIKGoal(IKGoal limb, const LimbGoal& goal) { m_goals[static_cast<int>(limb)] = goal; }
    void SetLookAtPosition(Vec3 position) { m_lookAt.position = position; }
    /// All 0..1. `eyes` adds to `head`, as figures have no eye bones; `clamp` narrows the turn from 180 degrees to 0.
    void SetLookAtWeight(float weight, float body = 0.0f, float head = 1.0f, float eyes = 0.0f, float clamp = 0.5f);

    /// Whether the bones were written in this frame, so that a solver may bend them.
    bool HasFreshPose() const;

    // The recorder, with which a developer steps back and forth through what has been played. Times are the animator's
    // own clock since recording began.

    /// Keeps the last `frameCount` frames played from now on, forgetting any earlier recording.
    void StartRecording(int frameCount);
    void StopRecording();
    /// Stops playing the controller and shows the recorded frame at the playback time, from the recording's start.
    /// Nothing happens without a recorded frame.
    void StartPlayback();
    /// Plays the controller again from where it was when recording stopped.
    void StopPlayback();
    AnimatorRecorderMode RecorderMode() const { return m_recorder.mode; }
    float RecorderStartTime() const;
    float RecorderStopTime() const;
    float PlaybackTime() const { return m_recorder.playbackTime; }
    /// Within the recorded range.
    void SetPlaybackTime(float time);

private:
    friend class AnimationSystem;

    struct Playback;
    struct PlayRequest {
        Name state;
        int layer = 0;
        float normalizedTime = 0.0f;
    };
    struct Gaze {
        Vec3 position;
        float body = 0.0f;
        float head = 0.0f;
        float maxAngle = 0.0f;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    void MoveBody();
    void WritePose();
    void PrefetchPose() const;

    void Restart();
    void PlayRequested();
    void RunIKPass(int layer);
    float ClockDelta() const;
    /// None while the layer has no state.
    const LayerPlayer* PlayerOf(int layer) const;

    // Every animator reads its parameters, advances and moves its body in every frame, each in a pass of its own over
    // all animators: what each pass reads lies together, and apart from what only a restart or the IK pass reads.

    bool m_mustRestart = true;
    bool m_hasAdvanced = false;
    bool m_unscaledTime = false;
    bool m_applyRootMotion = true;
    float m_speed = 1.0f;
    int m_posedInFrame = -1;
    std::unique_ptr<Playback> m_playback;
    AnimatorParameters m_parameters;
    /// Which the game's code asks for in every frame, as it does the parameters.
    Ref<GameObject> m_head;

    Ref<AnimatorController> m_controller;
    /// Those that code has set; a negative entry stands for the controller's.
    std::vector<float> m_layerWeights;
    std::vector<PlayRequest> m_playRequests;

    /// Layer 0's in the last advance, and whether the playing controller has any: moving the body reads no more.
    RootStep m_rootStep;
    bool m_hasRootMotion = false;
    Vec3 m_deltaPosition;
    Quat m_deltaRotation;
    Ref<IRootMotionHandler> m_rootMotionHandler;
    Ref<CharacterMover> m_mover;

    struct Recorder {
        struct Frame {
            float time = 0.0f;
            PoseSample pose;
        };
        AnimatorRecorderMode mode = AnimatorRecorderMode::Offline;
        std::vector<Frame> frames;  ///< A ring of `capacity` frames, the oldest at `first` once it is full.
        std::size_t first = 0;
        std::size_t capacity = 0;
        float clock = 0.0f;
        float playbackTime = 0.0f;

        const Frame& At(std::size_t index) const { return frames[(first + index) % frames.size()]; }
    };
    void RecordFrame(float deltaTime);
    void ShowRecordedFrame();
    Recorder m_recorder;

    bool m_wasDeactivated = false;
    std::array<LimbGoal, IK_GOAL_COUNT> m_goals;
    Gaze m_lookAt;
};

}
