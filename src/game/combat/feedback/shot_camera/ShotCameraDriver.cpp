/*
 * Follows one projectile with rays and passes what they find to a randomly picked preset.
 * BeginFilming opens the flight, OnUpdate looks ahead until a hit is reported, and EndFilming lets
 * go of the preset. Subclasses decide when these are called and which colliders count as targets.
 */
#include "game/combat/feedback/shot_camera/ShotCameraDriver.h"

#include "engine/physics/Physics.h"
#include "game/combat/feedback/shot_camera/AS_ActionCamera.h"
#include "game/combat/feedback/shot_camera/AS_ActionPreset.h"

namespace Velmorian {

bool ShotCameraDriver::RollForFilming(int chance) {
    // The roll runs from 1 to 100, so a chance of 30 succeeds on 1 to 29.
    return Random::Range(0, 100) + 1 < chance;
}

void ShotCameraDriver::BeginFilming() {
    const AS_ActionCamera* camera = AS_ActionCamera::GetInstance();
    m_actionPreset = camera ? camera->GetRandomActionPreset() : nullptr;
    // Reset before the early return, so a reused projectile carries nothing over from its last
    // flight.
    m_hitEnemy = m_sawEnemy = false;
    if (!m_actionPreset) return;
    m_actionPreset->Shoot(Owner());
    for (const RaycastHit& hit :
         Physics::RaycastAll({Owner().Position(), Owner().Forward()}, m_detectorRayLength, m_detectMask))
        if (const AS_IBulletHiter* target = FindTarget(*hit.collider))
            m_actionPreset->FirstDetected({Owner(), *target, hit.point});
}

void ShotCameraDriver::ReportHit(const AS_IBulletHiter* target) {
    // Set even without a preset or a target, and it stops the look-ahead in OnUpdate.
    m_hitEnemy = true;
    if (!m_actionPreset || !target) return;
    const AS_ActionPreset::Sighting sighting{Owner(), *target, Owner().Position()};
    // Presets place the camera when the target is sighted, but a shot can graze one that was never in its line.
    if (!m_sawEnemy) m_actionPreset->TargetDetected(sighting);
    // Has to follow the sighting, because once TargetHit has run the preset ignores the sighting
    // hook.
    m_actionPreset->TargetHit(sighting);
}

void ShotCameraDriver::EndFilming() {
    // The reference is emptied before the call, so ending twice stops the camera once.
    if (AS_ActionPreset* preset = std::exchange(m_actionPreset, nullptr)) preset->OnBulletDestroy();
}

void ShotCameraDriver::OnUpdate() {
    if (!m_actionPreset || m_hitEnemy) return;
    const auto hit = Physics::Raycast({Owner().Position(), Owner().Forward()}, m_runningRaylength, m_detectMask);
    const AS_IBulletHiter* target = hit ? FindTarget(*hit->collider) : nullptr;
    if (!target) return;
    m_sawEnemy = true;
    m_actionPreset->TargetDetected({Owner(), *target, hit->point});
}

}
