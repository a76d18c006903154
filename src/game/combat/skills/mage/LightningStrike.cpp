/*
 * Lets bolts report what they touch and turns the reports into damage. A bolt's trigger is enabled
 * by OnFired and disabled by OnExpired. In between, a contact raises Collided, on which the skill
 * hurts an enemy and plays the impact. Watch ties the skill to a bolt, and whichever of Collided
 * and Destroyed comes first unties it.
 */
#include "game/combat/skills/mage/LightningStrike.h"

#include "engine/physics/Collider.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void LightningStrikeProjectile::Describe(Type<LightningStrikeProjectile>& type) {
    type.Field("onCollided", &LightningStrikeProjectile::m_onCollided);
    type.Message("OnFired", &LightningStrikeProjectile::OnFired);
    type.Message("OnRestored", &LightningStrikeProjectile::OnRestored);
    type.Message("OnExpired", &LightningStrikeProjectile::OnExpired);
}

void LightningStrikeProjectile::SetAttacker(Character* attacker) {
    m_attacker = attacker;
}

void LightningStrikeProjectile::OnFired() {
    m_collider->SetEnabled(true);
}

void LightningStrikeProjectile::OnExpired() {
    m_attacker = nullptr;
    if (m_collider) m_collider->SetEnabled(false);
    // Raised last, when the bolt is already switched off. It frees a bolt that met nothing from
    // its skill's handlers.
    Destroyed(*this);
}

void LightningStrikeProjectile::OnTriggerEnter(Collider& other) {
    const auto* hitbox = other.GetComponent<CharacterHitbox>();
    // Stays null for scenery, for the caster and whenever no attacker is set. Collided is raised
    // all the same, so such a contact also uses up the bolt.
    Character* struck = hitbox && m_attacker && hitbox->GetCharacter() != m_attacker ? hitbox->GetCharacter() : nullptr;
    // The point lies half a radius below the sphere's centre: for a radius of 2, one unit down.
    Collided(*this, struck,
             m_collider->PositionAtContact() + m_collider->Center() + DOWN * (0.5f * m_collider->Radius()));
    m_onCollided();
}

void LightningStrikeProjectile::OnCreate() {
    m_collider = GetComponent<SphereCollider>();
    // Off until OnFired, so that a waiting bolt touches nothing.
    m_collider->SetEnabled(false);
}

void LightningStrike::Describe(Type<LightningStrike>& type) {
    type.Base<BarrageSkill>();
    // This field and the next three fill members inherited from BarrageSkill, under names of this
    // skill's own.
    type.Field("lightningSpawnRadius", &LightningStrike::m_spawnRadius);
    type.Field("lightningSpawnHeight", &LightningStrike::m_spawnHeight);
    type.Field("lightningSpawnInterval", &LightningStrike::m_spawnInterval);
    type.Field("lightningPrefab", &LightningStrike::m_projectilePrefab);
    type.Field("lightningImpactPrefab", &LightningStrike::m_lightningImpactPrefab);
}

void LightningStrike::CreateHolders() {
    BarrageSkill::CreateHolders();
    m_lightningImpact = MakeEffect(m_lightningImpactPrefab);
}

void LightningStrike::Watch(GameObject& shot) {
    auto* bolt = shot.GetComponent<LightningStrikeProjectile>();
    if (!bolt) return;
    bolt->Collided.Add(this, &LightningStrike::HandleProjectileCollided);
    bolt->Destroyed.Add(this, &LightningStrike::Unwatch);
}

void LightningStrike::HandleProjectileCollided(LightningStrikeProjectile& bolt, Character* character, Vec3 point) {
    // Comes first, so that a second contact of the same bolt can neither hurt nor play another
    // impact.
    Unwatch(bolt);
    if (character && EnemyOn(&character->Owner())) {
        DoDamageToCharacter(*character, ElementalDamage::Lightning, m_damage);
        OfferTarget(*character);
    }
    // Outside the test, so the impact also shows where the bolt hit no enemy.
    PlayAt(m_lightningImpact, point);
}

void LightningStrike::Unwatch(LightningStrikeProjectile& bolt) {
    bolt.Collided.RemoveAll(this);
    bolt.Destroyed.RemoveAll(this);
}

}
