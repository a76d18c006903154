#pragma once

#include "game/Common.h"

#include <vector>

namespace Velmorian {

/// Bends a bow after the animation: the string follows the drawing hand, and eases back when it is released.
class BowIK final : public Component {
public:
    enum class State { Idle, Draw, Release };

    struct BonePose {
        static void Describe(Type<BonePose>& type);

        Vec3 localPosition;
        Quat localRotation;
    };

    static void Describe(Type<BowIK>& type);

    /// The string is drawn to this pose under the target.
    void SetIKGoal(GameObject* target, Vec3 positionOffset = {}, Quat rotationOffset = {});
    void Draw() { m_state = State::Draw; }
    void Release();
    /// Puts the string at rest at once; the limbs stay as they are.
    void SnapBack();

    State GetState() const { return m_state; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    BonePose GoalPose() const;
    void PullString(const BonePose& goal, float weight);
    void BendLimbs();

    std::vector<Ref<GameObject>> m_bowBones;
    Ref<GameObject> m_stringBone;
    float m_drawSpeed = 1.0f;
    float m_releaseSpeed = 1.0f;
    float m_stringWeight = 1.0f;
    float m_bowWeight = 1.0f;
    Curve m_releaseEasing;
    std::vector<BonePose> m_releasedBowPose;
    std::vector<BonePose> m_drawnBowPose;

    BonePose m_releasedStringPose;
    Ref<GameObject> m_drawTarget;
    BonePose m_releaseStart;  ///< The goal, as the string's parent saw it at the moment of release.
    float m_masterWeight = 0.0f;
    State m_state = State::Idle;
    bool m_recordDrawnTargetPosition = true;
};

}
