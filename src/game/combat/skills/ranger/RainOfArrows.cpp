/*
 * Settles each arrow of the barrage at the moment it is dropped instead of waiting for it to land.
 * Watch subscribes to the arrow and calls OnFired, which casts a sphere downwards and raises
 * Collided within the same call; the handler then deals the damage and may stun. The arrow must
 * have been given its attacker beforehand, or it reports nobody.
 */
#include "game/combat/skills/ranger/RainOfArrows.h"

#include "engine/physics/Physics.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void RainOfArrowsProjectile::Describe(Type<RainOfArrowsProjectile>& type) {
    type.Field("raycastOrigin", &RainOfArrowsProjectile::m_raycastOrigin);
    type.Field("raycastLength", &RainOfArrowsProjectile::m_raycastLength);
    type.Field("collisionRadius", &RainOfArrowsProjectile::m_collisionRadius);
    type.Field("collisionMask", &RainOfArrowsProjectile::m_collisionMask);
    type.Message("OnRestored", &RainOfArrowsProjectile::OnRestored);
    type.Message("OnExpired", &RainOfArrowsProjectile::OnExpired);
}

void RainOfArrowsProjectile::SetAttacker(Character* attacker) {
    m_attacker = attacker;
}

void RainOfArrowsProjectile::OnFired() {
    const Vec3 origin = (m_raycastOrigin ? *m_raycastOrigin : Owner()).Position();
    // A single hit decides the outcome: if its collider has no CharacterHitbox, the arrow has no
    // victim, whoever may stand below.
    const auto hit = Physics::SphereCast({origin, DOWN}, m_collisionRadius, m_raycastLength, m_collisionMask);
    const CharacterHitbox* hitbox = hit ? CharacterHitbox::Of(*hit->collider) : nullptr;
    Character* struck = hitbox ? hitbox->GetCharacter() : nullptr;
    if (struck && m_attacker && struck != m_attacker) Collided(*this, *struck);
}

void RainOfArrowsProjectile::OnExpired() {
    // A restored arrow thus reports nothing until SetAttacker is called again, and cannot act for
    // its previous attacker.
    m_attacker = nullptr;
    Destroyed(*this);
}

void RainOfArrows::Describe(Type<RainOfArrows>& type) {
    type.Base<BarrageSkill>();
    type.Field("stunDuration", &RainOfArrows::m_stunDuration);
    type.Field("chanceToStun", &RainOfArrows::m_chanceToStun);
    // The spawn settings and the arrow prefab are stored in members inherited from BarrageSkill.
    type.Field("arrowSpawnRadius", &RainOfArrows::m_spawnRadius);
    type.Field("arrowSpawnHeight", &RainOfArrows::m_spawnHeight);
    type.Field("arrowSpawnInterval", &RainOfArrows::m_spawnInterval);
    type.Field("arrowPrefab", &RainOfArrows::m_projectilePrefab);
    type.Field("fallbackStunEffectPrefab", &RainOfArrows::m_fallbackStunEffectPrefab);
}

void RainOfArrows::CreateHolders() {
    BarrageSkill::CreateHolders();
    m_fallbackStunEffect = MakeEffect(m_fallbackStunEffectPrefab);
}

void RainOfArrows::Watch(GameObject& shot) {
    auto* arrow = shot.GetComponent<RainOfArrowsProjectile>();
    if (!arrow) return;
    arrow->Collided.Add(this, &RainOfArrows::HandleArrowCollided);
    arrow->OnFired();
    // OnFired has already reported by now. Were the subscription left in place, an arrow used
    // again would call the handler once more for each earlier use.
    arrow->Collided.RemoveAll(this);
}

void RainOfArrows::HandleArrowCollided(RainOfArrowsProjectile&, Character& character) {
    if (!EnemyOn(&character.Owner())) return;
    DoDamageToCharacter(character, m_damage);
    ApplyStunEffect(character,
                    {m_chanceToStun, m_stunDuration, SkillEffectSlot::RainOfArrowsStun, m_fallbackStunEffect});
}

}
