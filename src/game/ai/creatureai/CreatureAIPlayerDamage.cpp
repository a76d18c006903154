/*
 * Takes a creature's raw strike and turns it into a loss of health for the player.
 * SendPlayerDamage has the amount reduced by DamageVelmorian, then takes it from both health
 * counts, the engine's and the game's, and shows it as a number. The reduction comes first, then
 * the block, if the hit allows one.
 */
#include "game/ai/creatureai/CreatureAIPlayerDamage.h"

#include "engine/ai/CreaturePlayerHealth.h"
#include "game/combat/feedback/CombatTextSystem.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/RPGUtils.h"

#include <algorithm>

namespace Velmorian {

void CreatureAIPlayerDamage::Describe(Type<CreatureAIPlayerDamage>& type) {
    type.Field("defender", &CreatureAIPlayerDamage::m_defender);
}

// A defender set in content is kept; otherwise the Character on this object is used.
void CreatureAIPlayerDamage::OnStart() {
    if (!m_defender) m_defender = GetComponent<Character>();
    m_attacker = m_defender;
    m_impactOffset = Owner().Find("impact_offset");
}

void CreatureAIPlayerDamage::SendPlayerDamage(int damageAmount, GameObject* /*target*/, CreatureAI* /*creature*/,
                                              bool criticalHit) {
    auto* health = GetComponent<CreaturePlayerHealth>();
    if (!health || !m_defender) return;
    const int amount = DamageVelmorian(damageAmount);
    // The count follows the player's own health, which potions and rest raise as well.
    health->SetHealth(m_defender->Health());
    // Both counts lose the same reduced amount, so they stay in step after the copy above.
    health->TakeDamage(amount);
    m_defender->TakeDamage(amount);
    CombatTextSystem::CreateCombatText(
        {.amount = amount, .position = Owner().Position(), .isCritical = criticalHit, .isPlayerDamage = true});
}

// Returns what is left after defence, or 0 when there is no health to take it from.
int CreatureAIPlayerDamage::DamageVelmorian(int damage) {
    if (!GetComponent<CreaturePlayerHealth>() || !m_defender) return 0;
    // The reduction is a percentage: with 25, a hit of 20 becomes 15. One above 100 would turn the
    // damage negative and so heal, which the floor of 0 prevents.
    const float taken = static_cast<float>(100 - RPGUtils::FORMULA_PhysicalReduction(*m_defender)) / 100.0f;
    const int reduced = std::max(static_cast<int>(taken * static_cast<float>(damage)), 0);
    const AttackHitInfo hit = GetAttackHitInfo(*m_defender);
    // A block does not help against a hit from behind.
    const bool isBlocked = hit.canBeBlocked && m_defender->IsBlocking() && hit.direction != AttackDirection::Back;
    if (!isBlocked) return reduced;
    // Reduced by the blocked share as the rule reads, so that 15 blocked by 60 keeps 6 and not 5.99.
    const float share = static_cast<float>(reduced * m_defender->Stats().BlockReduction()) / 100.0f;
    const float kept = static_cast<float>(reduced) - share;
    // A blocked hit costs at least 1, even when the block takes off everything.
    return std::max(static_cast<int>(kept), 1);
}

// The impact is placed at the child found at start, or at this object when there is none.
AttackHitInfo CreatureAIPlayerDamage::GetAttackHitInfo(Character& defender) {
    const GameObject& impact = m_impactOffset ? *m_impactOffset : Owner();
    Character& attacker = m_attacker ? *m_attacker : defender;
    return AttackHitInfo::Roll(attacker, defender, impact.Position(), impact.Rotation(), true);
}

}
