/*
 * Lets the listeners work out a shield's hit, then shows their result as combat text and player
 * feedback.
 */
#include "game/combat/hits/ShieldStatus.h"

#include "game/combat/feedback/CombatTextSystem.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void ShieldStatus::DealDamage(Character& defender, const AttackHitInfo& hit) {
    // With no listener nobody fills in the result, so nothing is shown.
    if (!CustomDamageSolver.HasListeners()) return;
    DamageResult damage;
    CustomDamageSolver(defender, *hit.attacker, damage);
    if (InvolvesPlayer(defender))
        CombatTextSystem::CreateCombatText({damage.finalDamage, defender.Owner().Position(), damage.isCritical});
    GivePlayerFeedback(defender, damage);
}

}
