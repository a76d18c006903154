#include "engine/animation/AimIK.h"

#include "engine/Engine.h"
#include "engine/animation/Bending.h"

namespace Engine {

void AimIK::Describe(Type<AimIK>& type) {
    type.Field("target", &AimIK::m_target);
    type.Field("aimTransform", &AimIK::m_aimTransform);
    type.Field("axis", &AimIK::m_axis);
    type.Field("weight", &AimIK::m_weight);
    type.Field("maxAngle", &AimIK::m_maxAngle);
}

void AimIK::SetTarget(GameObject* target) {
    m_target = target;
}

void AimIK::SetAimTransform(GameObject* aimTransform) {
    m_aimTransform = aimTransform;
}

void AimIK::FindBones(GameObject& model) {
    m_spine = model.FindDescendant("Spine");
    m_chest = model.FindDescendant("Chest");
}

void AimIK::Solve(GameObject&) {
    if (!m_target || !m_aimTransform || !m_spine || !m_chest) return;
    const std::array bones{m_spine.Get(), m_chest.Get()};
    PointAt(bones, {*m_aimTransform, m_axis}, m_target->Position(), m_weight, m_maxAngle);
}

}
