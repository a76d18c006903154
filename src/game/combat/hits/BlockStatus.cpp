/*
 * Keeps one instance of the block effect for as long as the component lives and plays it where the
 * hit landed; CharacterHitbox calls OnHit after deciding that the hit was blocked.
 */
#include "game/combat/hits/BlockStatus.h"

#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/combat/projectiles/CombatUtils.h"

namespace Velmorian {

void BlockStatus::Describe(Type<BlockStatus>& type) {
    type.Field("hitEffectPrefab", &BlockStatus::m_hitEffectPrefab);
}

void BlockStatus::OnHit(const AttackHitInfo& hitInfo) {
    // Without an effect instance the block simply shows nothing.
    if (m_hitEffect) m_hitEffect->Play(hitInfo.position, hitInfo.rotation);
}

void BlockStatus::OnCreate() {
    m_hitEffect = CombatUtils::InstantiateVisualEffect(m_hitEffectPrefab);
}

void BlockStatus::OnDestroy() {
    CombatUtils::DestroyVisualEffect(m_hitEffect);
}

}
