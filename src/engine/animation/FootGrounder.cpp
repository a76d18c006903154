/*
 * Turns each animated ankle into a goal for the BipedIK. In every solve, Follow smooths the ground
 * found under an ankle, and the goal is raised by that height and tilted by that slope. The hips
 * come last, because they need the lowest footing of both feet.
 */
#include "engine/animation/FootGrounder.h"

#include <algorithm>

#include "engine/animation/Bending.h"
#include "engine/animation/BipedIK.h"
#include "engine/animation/Motion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"

namespace Engine {

namespace {

constexpr std::array FEET{IKGoal::LeftFoot, IKGoal::RightFoot};
constexpr float MAX_STEP = 0.35f;
constexpr float FOLLOW_SECONDS = 0.04f;
constexpr float HIPS_SECONDS = 0.07f;
/// Between these heights of the ankle, a foot stops lying on the slope.
constexpr float PLANTED_HEIGHT = 0.12f;
constexpr float LIFTED_HEIGHT = 0.3f;

}

FootGrounder::FootGrounder() : Grounder(Stage::Feet, MAX_STEP, FOLLOW_SECONDS) {}

void FootGrounder::FindBones(GameObject& model) {
    // The base looks up the mover, without which Follow would treat a jumping body as standing.
    Grounder::FindBones(model);
    for (std::size_t i = 0; i < FEET.size(); ++i) m_feet[i] = model.FindDescendant(BoneNameOf(FEET[i]));
    m_biped = GetComponent<BipedIK>();
}

void FootGrounder::Solve(GameObject& model) {
    if (!m_biped || !m_biped->IsEnabled() || !m_feet[0] || !m_feet[1]) return;
    float lowest = 0.0f;
    for (std::size_t i = 0; i < FEET.size(); ++i) {
        const Pose ankle = m_feet[i]->WorldPose();
        Footing& footing = m_footings[i];
        Follow(footing, ankle.position, model);
        // An ankle 0.21 above the origin is halfway between the two heights, so it takes half of
        // the slope's tilt.
        const float planted = InverseLerp(LIFTED_HEIGHT, PLANTED_HEIGHT, ankle.position.y - model.Position().y);
        // Starting from 0, this only ever lowers the hips: a footing of -0.2 that is half planted
        // asks for -0.1, while raised ground under both feet asks for 0.
        lowest = std::min(lowest, footing.height * planted);
        m_biped->SetGoal(FEET[i], {ankle.position + UP * footing.height,
                                   FromToRotation(UP, footing.normal) * ankle.rotation, 1.0f, planted});
    }
    m_hipsHeight = Lerp(m_hipsHeight, lowest, DampedShare(HIPS_SECONDS, Time::Delta()));
    m_biped->SetHipsOffset(UP * m_hipsHeight);
}

}
