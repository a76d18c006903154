/*
 * Blends the string and limb bones between a released and a drawn pose, by a weight that rises to
 * 1 while drawing and falls to 0 after release. Draw, Release and SnapBack switch the state, and
 * OnLateUpdate moves the bones to match. SetIKGoal has to come before a draw, since without a goal
 * the bow falls back to idle.
 */
#include "game/combat/projectiles/BowIK.h"

#include "game/core/time/TimeManager.h"

#include <algorithm>

namespace Velmorian {

namespace {

void Blend(GameObject& bone, const BowIK::BonePose& from, const BowIK::BonePose& to, float weight) {
    bone.SetLocalPosition(Lerp(from.localPosition, to.localPosition, weight));
    bone.SetLocalRotation(Lerp(from.localRotation, to.localRotation, weight));
}

BowIK::BonePose LocalPoseOf(const GameObject& object) {
    return {object.LocalPosition(), object.LocalRotation()};
}

}

void BowIK::BonePose::Describe(Type<BonePose>& type) {
    type.Field("localPosition", &BonePose::localPosition);
    type.Field("localRotation", &BonePose::localRotation);
}

void BowIK::Describe(Type<BowIK>& type) {
    type.Field("bowBones", &BowIK::m_bowBones);
    type.Field("stringBone", &BowIK::m_stringBone);
    type.Field("drawSpeed", &BowIK::m_drawSpeed);
    type.Field("releaseSpeed", &BowIK::m_releaseSpeed);
    type.Field("stringWeight", &BowIK::m_stringWeight);
    type.Field("bowWeight", &BowIK::m_bowWeight);
    type.Field("releaseEasing", &BowIK::m_releaseEasing);
    type.Field("releasedBowPose", &BowIK::m_releasedBowPose);
    type.Field("drawnBowPose", &BowIK::m_drawnBowPose);
}

void BowIK::SetIKGoal(GameObject* target, Vec3 positionOffset, Quat rotationOffset) {
    // Made on demand: a bow is given its goal while its class is put away, before it has been created.
    if (!m_drawTarget) m_drawTarget = GameObject::Create("bow_dummy_ik_goal_draw");
    // As a child of the target, the goal follows the hand without further calls.
    m_drawTarget->SetParent(target);
    m_drawTarget->SetLocalPose({positionOffset, rotationOffset});
}

void BowIK::Release() {
    if (m_state == State::Release) return;
    m_state = State::Release;
    // The pose is taken in the next late update, after which the string no longer follows the
    // hand.
    m_recordDrawnTargetPosition = true;
}

void BowIK::SnapBack() {
    if (m_state == State::Idle) return;
    m_state = State::Idle;
    PullString(m_releasedStringPose, 0.0f);
}

void BowIK::OnCreate() {
    // Until a goal is recorded, the release start is the rest pose, so such a release leaves the
    // string at rest.
    m_releasedStringPose = m_releaseStart = LocalPoseOf(*m_stringBone);
}

void BowIK::OnLateUpdate() {
    // GoalPose dereferences the goal, so drawing must not go on without one.
    if (m_state == State::Draw && !m_drawTarget) m_state = State::Idle;
    if (m_recordDrawnTargetPosition && m_drawTarget) {
        m_releaseStart = GoalPose();
        m_recordDrawnTargetPosition = false;
    }

    switch (m_state) {
    case State::Idle: PullString(m_releasedStringPose, 0.0f); break;
    case State::Draw:
        m_masterWeight = MoveTowards(m_masterWeight, 1.0f, m_drawSpeed * TimeManager::DeltaTime());
        PullString(GoalPose(), m_masterWeight);
        BendLimbs();
        break;
    case State::Release:
        m_masterWeight = MoveTowards(m_masterWeight, 0.0f, m_releaseSpeed * TimeManager::DeltaTime());
        // Only the string is eased; the limbs return with the plain weight.
        PullString(m_releaseStart, m_releaseEasing.Evaluate(m_masterWeight, m_masterWeight));
        BendLimbs();
        if (Approximately(m_masterWeight, 0.0f)) m_state = State::Idle;
        break;
    }
}

void BowIK::OnDestroy() {
    // The goal hangs under the target, not under the bow, so it would not go with the bow.
    Destroy(m_drawTarget.Get());
}

BowIK::BonePose BowIK::GoalPose() const {
    const GameObject& space = *m_stringBone->Parent();
    // Blend writes local poses, so the goal's world pose is brought into the space of the string's
    // parent.
    return {space.InverseTransformPoint(m_drawTarget->Position()),
            Inverse(space.Rotation()) * m_drawTarget->Rotation()};
}

void BowIK::PullString(const BonePose& goal, float weight) {
    Blend(*m_stringBone, m_releasedStringPose, goal, weight * m_stringWeight);
}

void BowIK::BendLimbs() {
    // Lists of unequal length are cut to the shortest: 4 bones and 4 released poses with 3 drawn
    // ones move 3 bones.
    const std::size_t limbs = std::min({m_bowBones.size(), m_releasedBowPose.size(), m_drawnBowPose.size()});
    for (std::size_t i = 0; i < limbs; ++i)
        Blend(*m_bowBones[i], m_releasedBowPose[i], m_drawnBowPose[i], m_masterWeight * m_bowWeight);
}

}
