/*
 * Shakes the camera as the skill executes, then lets FissureSkill carry on; Strike hurts an enemy,
 * knocks it down and offers it as a target.
 */
#include "game/combat/skills/warrior/GroundBreaker.h"

#include "engine/animation/Animator.h"
#include "game/combat/feedback/CameraShakes.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void GroundBreaker::Describe(Type<GroundBreaker>& type) {
    type.Field("damage", &GroundBreaker::m_damage);
    type.Field("knockDownDuration", &GroundBreaker::m_knockDownDuration);
    type.Field("groundImpactEffectPrefab", &GroundBreaker::m_effectPrefab);
    type.Field("groundImpactOffset", &GroundBreaker::m_effectOffset);
}

void GroundBreaker::OnExecute() {
    ShakeCamera(Shake::GroundShake);
    FissureSkill::OnExecute();
}

void GroundBreaker::Strike(Character& enemy) {
    const auto* animator = enemy.GetComponentInChildren<Animator>();
    // An enemy already on the ground is passed over entirely, so it takes no damage and its
    // knockdown is not renewed.
    if (animator && animator->GetBool("isKnocked")) return;
    DoDamageToCharacter(enemy, m_damage);
    ApplyKnockDownStatus(enemy, m_knockDownDuration);
    OfferTarget(enemy);
}

}
