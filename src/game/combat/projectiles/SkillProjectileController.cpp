/*
 * Adds reports to the flight of ProjectileController: a contact becomes a Collided event with the
 * object struck, and expiry ends in Destroyed.
 */
#include "game/combat/projectiles/SkillProjectileController.h"

#include "engine/physics/Collider.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void SkillProjectileController::Describe(Type<SkillProjectileController>& type) {
    type.Base<ProjectileController>();
    type.Field("onCollided", &SkillProjectileController::m_onCollided);
    type.Message("RaiseExpiredEvent", &SkillProjectileController::RaiseExpiredEvent);
    type.Message("Destroy", &SkillProjectileController::Destroy);
}

void SkillProjectileController::OnExpired() {
    // The base goes first, so listeners to Destroyed find the collider off and the attacker
    // cleared.
    ProjectileController::OnExpired();
    Destroyed(*this);
}

void SkillProjectileController::Destroy() {
    // Qualified because this method's own name hides the engine's function.
    Engine::Destroy(Owner(), 0.5f);
}

void SkillProjectileController::OnTriggerEnter(Collider& other) {
    GameObject* struck = CharacterHitbox::StruckObject(other, Attacker());
    // An ignored contact leaves the shot's position untouched, so it flies on.
    if (!struck) return;
    // Listeners place their effects at the shot, which may have flown metres past the contact within the frame.
    Owner().SetPosition(GetComponent<Collider>()->PositionAtContact());
    Collided(*this, *struck);
    m_onCollided();
}

}
