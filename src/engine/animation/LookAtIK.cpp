/*
 * Points a figure's head at a target by passing the head bone, the target's position and the
 * weights to LookAt.
 */
#include "engine/animation/LookAtIK.h"

#include "engine/Engine.h"
#include "engine/animation/Bending.h"

namespace Engine {

void LookAtIK::Describe(Type<LookAtIK>& type) {
    type.Field("target", &LookAtIK::m_target);
    type.Field("weight", &LookAtIK::m_weight);
    type.Field("headWeight", &LookAtIK::m_headWeight);
    type.Field("bodyWeight", &LookAtIK::m_bodyWeight);
    type.Field("maxAngle", &LookAtIK::m_maxAngle);
}

void LookAtIK::SetTarget(GameObject* target) {
    m_target = target;
}

void LookAtIK::FindBones(GameObject& model) {
    m_head = model.FindDescendant("Head");
}

void LookAtIK::Solve(GameObject&) {
    if (!m_target || !m_head) return;
    // The common weight scales both shares: set to 0.5 with the other defaults, it gives the body
    // 0.25 and the head 0.5.
    LookAt(*m_head, m_target->Position(), m_weight * m_bodyWeight, m_weight * m_headWeight, m_maxAngle);
}

}
