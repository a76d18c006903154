/*
 * Plays an effect at the caster and keeps the cast going until that effect expires. Contacts
 * reported by the effect's helper lead to Strike if they are enemies.
 */
#include "game/combat/skills/FissureSkill.h"

#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/skills/CollisionHelpers.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void FissureSkill::OnExecute() {
    const GameObject& caster = Caster().Owner();
    PooledParticleEffect* effect =
        m_effect ? m_effect->Play(caster.TransformPoint(m_effectOffset), caster.Rotation()) : nullptr;
    auto* helper = effect ? effect->GetComponent<CollisionHelper>() : nullptr;
    // Without an effect and its helper nothing is subscribed that could end the cast later, so it
    // ends now.
    if (!helper) return Expire();
    m_playing = effect;
    effect->Expired.Add(this, &FissureSkill::HandleImpactEffectExpired);
    helper->Collided.Add(this, &FissureSkill::HandleImpactEffectCollision);
}

void FissureSkill::CreateHolders() {
    m_effect = MakeEffect(m_effectPrefab);
}

void FissureSkill::HandleImpactEffectCollision(Character& character) {
    if (EnemyOn(&character.Owner())) Strike(character);
}

void FissureSkill::HandleImpactEffectExpired(PooledParticleEffect& effect) {
    // The effect is pooled, so a subscription left on it would strike for this skill when it is
    // played again.
    if (auto* helper = effect.GetComponent<CollisionHelper>()) helper->Collided.RemoveAll(this);
    effect.Expired.RemoveAll(this);
    m_playing = nullptr;
    Expire();
}

}
