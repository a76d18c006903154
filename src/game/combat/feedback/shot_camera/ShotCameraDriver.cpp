#include "game/combat/feedback/shot_camera/ShotCameraDriver.h"

#include "engine/physics/Physics.h"
#include "game/combat/feedback/shot_camera/AS_ActionCamera.h"
#include "game/combat/feedback/shot_camera/AS_ActionPreset.h"

namespace Velmorian {

bool ShotCameraDriver::RollForFilming(int chance) {
    return Random::Range(0, 100) + 1 < chance;
}

void ShotCameraDriver::BeginFilming() {
    const AS_ActionCamera* camera = AS_ActionCamera::GetInstance();
    m_actionPreset = camera ? camera->GetRandomActionPreset() : nullptr;
    m_hitEnemy = false;
    if (!m_actionPreset) return;
    m_actionPreset->Shoot(Owner());
    for (const RaycastHit& hit : Physics::RaycastAll({Owner().Position(), Owner().Forward()}, m_detectorRayLength, m_detectMask))
        if (const AS_BulletHiter* target = FindTarget(*hit.collider)) m_actionPreset->FirstDetected({Owner(), *target, hit.point});
}

void ShotCameraDriver::ReportHit(const AS_BulletHiter* target) {
    m_hitEnemy = true;
    if (m_actionPreset && target) m_actionPreset->TargetHit({Owner(), *target, Owner().Position()});
}

void ShotCameraDriver::EndFilming() {
    if (AS_ActionPreset* preset = std::exchange(m_actionPreset, nullptr)) preset->OnBulletDestroy();
}

void ShotCameraDriver::OnUpdate() {
    if (!m_actionPreset || m_hitEnemy) return;
    const auto hit = Physics::Raycast({Owner().Position(), Owner().Forward()}, m_runningRaylength, m_detectMask);
    if (const AS_BulletHiter* target = hit ? FindTarget(*hit->collider) : nullptr)
        m_actionPreset->TargetDetected({Owner(), *target, hit->point});
}

}
