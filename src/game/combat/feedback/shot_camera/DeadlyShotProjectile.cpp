/*
 * Connects a skill projectile to the filming steps of ShotCameraDriver. OnFired rolls the chance,
 * subscribes to collisions and begins filming, and OnExpired reverses this. Sightings and hits
 * both go through EnemyOn, which asks the damage rules whether the shooter may hurt the target.
 */
#include "game/combat/feedback/shot_camera/DeadlyShotProjectile.h"

#include "engine/physics/Collider.h"
#include "game/combat/feedback/shot_camera/AS_BulletHiter.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/projectiles/SkillProjectileController.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/RPGUtils.h"

namespace Velmorian {

void DeadlyShotProjectile::Describe(Type<DeadlyShotProjectile>& type) {
    type.Field("runningRaylength", &DeadlyShotProjectile::m_runningRaylength);
    type.Field("detectorRayLength", &DeadlyShotProjectile::m_detectorRayLength);
    type.Field("detectMask", &DeadlyShotProjectile::m_detectMask);
    type.Message("OnRestored", &DeadlyShotProjectile::OnRestored);
    type.Message("OnExpired", &DeadlyShotProjectile::OnExpired);
}

void DeadlyShotProjectile::OnFired() {
    // The chance must be set before firing. At 0, its value after OnRestored, the roll cannot
    // succeed and nothing is subscribed.
    if (!RollForFilming(m_slowMotionChance)) return;
    // Must be stored before BeginFilming, whose ray test reaches EnemyOn, and that reads the
    // attacker through this reference unchecked.
    m_projectileController = GetComponent<SkillProjectileController>();
    m_projectileController->Collided.Add(this, &DeadlyShotProjectile::OnBulletHit);
    BeginFilming();
}

void DeadlyShotProjectile::OnExpired() {
    if (m_projectileController) m_projectileController->Collided.RemoveAll(this);
    EndFilming();
}

AS_IBulletHiter* DeadlyShotProjectile::FindTarget(const Collider& collider) const {
    const auto* hitbox = collider.GetComponent<CharacterHitbox>();
    // A collider without a hitbox is no target, so scenery that the forward ray meets first hides
    // whatever stands behind it.
    return hitbox ? EnemyOn(hitbox->Root()) : nullptr;
}

AS_IBulletHiter* DeadlyShotProjectile::EnemyOn(const GameObject* root) const {
    auto* target = root ? root->GetComponent<AS_IBulletHiter>() : nullptr;
    const Character* shooter = m_projectileController->Attacker();
    if (!target || target->GetCharacter() == shooter) return nullptr;
    return RPGUtils::IsAllowedToDoDamage(shooter, target->GetCharacter()) ? target : nullptr;
}

void DeadlyShotProjectile::OnBulletHit(SkillProjectileController&, GameObject& other) {
    const AS_IBulletHiter* target = EnemyOn(&other);
    // Health is tested here and not in EnemyOn itself. A contact with a character at zero is not
    // reported, so the flight does not count as having hit.
    if (target && target->GetCharacter()->Health() > 0) ReportHit(target);
}

}
