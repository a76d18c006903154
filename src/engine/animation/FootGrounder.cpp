#include "engine/animation/FootGrounder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/animation/Bending.h"
#include "engine/animation/BipedIK.h"
#include "engine/animation/Motion.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"

namespace Engine {

namespace {

constexpr std::array FEET{IKGoal::LeftFoot, IKGoal::RightFoot};
constexpr float FOLLOW_SECONDS = 0.05f;
/// Between these heights of the ankle, a foot stops lying on the slope.
constexpr float PLANTED_HEIGHT = 0.12f;
constexpr float LIFTED_HEIGHT = 0.3f;
/// The up component of the steepest ground that a foot stands on.
constexpr float STEEPEST_NORMAL = 0.6f;

}

void FootGrounder::Describe(Type<FootGrounder>& type) {
    type.Field("layers", &FootGrounder::m_layers);
    type.Field("maxStep", &FootGrounder::m_maxStep);
}

void FootGrounder::FindBones(GameObject& model) {
    for (std::size_t i = 0; i < FEET.size(); ++i) m_feet[i].bone = model.FindDescendant(BoneNameOf(FEET[i]));
    m_biped = GetComponent<BipedIK>();
    m_mover = GetComponentInParent<CharacterMover>();
}

void FootGrounder::Solve(GameObject& model) {
    if (!m_biped || !m_biped->IsEnabled() || !m_feet[0].bone || !m_feet[1].bone) return;
    const float floor = model.Position().y;
    for (std::size_t i = 0; i < FEET.size(); ++i) {
        Foot& foot = m_feet[i];
        FollowGround(foot, floor);
        const Vec3 ankle = foot.bone->Position();
        m_biped->SetGoal(FEET[i], {ankle + UP * foot.height, FromToRotation(UP, foot.normal) * foot.bone->Rotation(),
                                   1.0f, InverseLerp(LIFTED_HEIGHT, PLANTED_HEIGHT, ankle.y - floor)});
    }
    m_biped->SetHipsOffset(UP * std::min({m_feet[0].height, m_feet[1].height, 0.0f}));
}

void FootGrounder::FollowGround(Foot& foot, float floor) const {
    std::optional<RaycastHit> hit;
    if (!m_mover || m_mover->IsGrounded())
        hit = Physics::Raycast({Flat(foot.bone->Position()) + UP * (floor + m_maxStep), DOWN}, 2.0f * m_maxStep,
                               m_layers);
    if (hit && hit->normal.y < STEEPEST_NORMAL) hit.reset();
    const float share = DampedShare(FOLLOW_SECONDS, Time::Delta());
    foot.height = Lerp(foot.height, hit ? hit->point.y - floor : 0.0f, share);
    foot.normal = Lerp(foot.normal, hit ? hit->normal : UP, share);
}

}
