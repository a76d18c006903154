#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/ai/AIAnimator.h"
#include "game/ai/frame/AnimatedModule.h"

namespace Velmorian {

enum class SupportedIKType { RightFoot, LeftFoot, RightHand, LeftHand, LookAt };

/// Where a hand or a foot is held, in the world.
struct IKTarget {
    static void Describe(Type<IKTarget>& type);

    bool isActive = false;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
    Vec3 positionVector;
    Vec3 rotationVector;  ///< Euler angles.
};

/// Where the head looks, in the world.
struct IKLookAt {
    static void Describe(Type<IKLookAt>& type);

    bool isActive = false;
    float lookAtWeight = 0.0f;
    float lookAtBodyWeight = 0.0f;
    float lookAtHeadWeight = 0.0f;
    float lookAtEyesWeight = 0.0f;
    float lookAtClampWeight = 0.0f;
    /// Degrees a second, as seen from the head, at which the gaze swings to a new point.
    float maxTurnRate = 90.0f;
    Vec3 positionVector;
};

/// A state that a tree can ask for by name, with the parameter writes that lead into it and out of it.
struct AnimatorStateEntry {
    static void Describe(Type<AnimatorStateEntry>& type);

    /// Also the full path or the tag by which it is recognised while it plays.
    Name stateName;
    int layer = 0;
    AnimatorSetting startParameter;
    AnimatorSetting stopParameter;
};

/// Lets a tree play named states, one at a time, on an animator that may be replaced at run time. The names
/// "IKRightFoot", "IKLeftFoot", "IKRightHand", "IKLeftHand" and "IKLookAt" switch IK goals instead.
/// Without an animator every request is refused.
class RuntimeAvatarAnimator final : public AIAnimator, public IRequireRuntimeAnimator {
public:
    static void Describe(Type<RuntimeAvatarAnimator>& type);

    Animator* BodyAnimator() const { return m_bodyAnimator; }
    void SetAnimator(Animator* animator) override;

    /// Of two entries with one name, the later counts.
    void AddAnimationState(AnimatorStateEntry entry) { m_animationStates.push_back(entry); }
    void ClearAnimationStates();
    const AnimatorStateEntry* GetAnimationState(Name name) const;
    /// The IK names, then the entries'.
    std::vector<Name> GetStates() const;
    bool IsInTransition(Name state) const;

    /// Refused while the state's layer is in a transition.
    bool StartState(Name state) override;
    bool IsStatePlaying(Name state) const override;
    bool StopState(Name state) override;

    // These replace the settings of a goal. False when the goal is unknown or takes the other kind of record.
    bool SetState(SupportedIKType type, const IKTarget& target);
    bool SetState(SupportedIKType type, const IKLookAt& lookAt);
    template <class Settings>
    bool SetState(Name state, const Settings& settings) {
        const std::optional<SupportedIKType> type = IKTypeOf(state);
        return type && SetState(*type, settings);
    }
    /// The point that the head follows on its way to the requested one.
    Vec3 UsedLookPoint() const { return m_usedLookPoint; }

    void UpdateAnimation() override;
    void UpdateIK(int layer) override;

private:
    void OnInitialize() override;
    void FollowShift(Vec3 offset) override;

    static std::optional<SupportedIKType> IKTypeOf(Name state);
    void SwitchIK(SupportedIKType type, bool active);
    void SetLookAt();

    // The two that every frame reads first, together.
    Ref<Animator> m_bodyAnimator;
    Ref<GameObject> m_lastHead;
    /// In the order of SupportedIKType.
    std::array<IKTarget, 4> m_limbs;
    IKLookAt m_lookAt;
    std::vector<AnimatorStateEntry> m_animationStates;
    Name m_currentState;
    Vec3 m_usedLookPoint;
};

}
