/*
 * Connects an arrow's release, collision and switching off to the filming steps of
 * ShotCameraDriver. OnRelease rolls for filming and subscribes to the collision event, and
 * OnDisable undoes both. Sightings and hits pass the same tag test before they are reported.
 */
#include "game/combat/feedback/shot_camera/AS_Bullet.h"

#include "engine/physics/Collider.h"
#include "game/combat/feedback/shot_camera/AS_BulletHiter.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/projectiles/ProjectileStatus.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void AS_Bullet::Describe(Type<AS_Bullet>& type) {
    type.Field("runningRaylength", &AS_Bullet::m_runningRaylength);
    type.Field("detectorLength", &AS_Bullet::m_detectorRayLength);
    type.Field("shooterTag", &AS_Bullet::m_shooterTag);
    type.Field("chance", &AS_Bullet::m_chance);
    type.Message("OnRelease", &AS_Bullet::OnRelease);
    // The tag has to arrive before OnRelease, whose first look along the line of fire already
    // tests it. It stays set when the arrow is used again.
    type.Message("OnSetShooterTag", &AS_Bullet::OnSetShooterTag);
}

void AS_Bullet::OnRelease() {
    if (RollForFilming(m_chance)) BeginFilming();
    // An unfilmed arrow subscribes too; ReportHit then finds no preset and returns.
    if (auto* status = GetComponent<ProjectileStatus>()) status->Collided.Add(this, &AS_Bullet::OnBulletHit);
}

void AS_Bullet::OnDisable() {
    // Without this, an arrow taken from the pool again would subscribe a second time on its next
    // release.
    if (auto* status = GetComponent<ProjectileStatus>()) status->Collided.RemoveAll(this);
    EndFilming();
}

AS_IBulletHiter* AS_Bullet::FindTarget(const Collider& collider) const {
    // A fighter's hitbox encloses the collider on its root, so it is all that a ray meets.
    const auto* hitbox = collider.GetComponent<CharacterHitbox>();
    const GameObject* struck = hitbox ? hitbox->Root() : &collider.Owner();
    return struck && Qualifies(*struck) ? struck->GetComponent<AS_IBulletHiter>() : nullptr;
}

void AS_Bullet::OnBulletHit(ProjectileStatus&, Character& character) {
    // The component may be missing. ReportHit accepts null and still ends the look-ahead.
    if (Qualifies(character.Owner())) ReportHit(character.GetComponent<AS_IBulletHiter>());
}

}
