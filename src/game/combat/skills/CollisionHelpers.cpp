/*
 * Narrows the contacts of an effect down to characters other than the hero. Triggers and particles
 * differ only in how the hitbox is found; both end in Report, which keeps no record of whom it has
 * reported.
 */
#include "game/combat/skills/CollisionHelpers.h"

#include "engine/physics/Collider.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/core/characters/Character.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void CollisionHelper::OnTriggerEnter(Collider& other) {
    Report(other.GetComponent<CharacterHitbox>());
}

void CollisionHelper::Report(const CharacterHitbox* hitbox) {
    Character* character = hitbox ? hitbox->GetCharacter() : nullptr;
    if (character && &character->Owner() != PlayerController::GetGameObject()) Collided(*character);
}

void RainOfArrowsParticleCollisionHelper::Describe(Type<RainOfArrowsParticleCollisionHelper>& type) {
    type.Message("OnParticleCollision", &RainOfArrowsParticleCollisionHelper::OnParticleCollision);
}

void RainOfArrowsParticleCollisionHelper::OnParticleCollision(GameObject& other) {
    // A particle contact brings an object rather than a collider, so its children are searched
    // too.
    Report(other.GetComponentInChildren<CharacterHitbox>());
}

}
