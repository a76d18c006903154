/*
 * Runs a routine that damages the victim once a second, shows each amount as combat text and
 * finally removes the condition itself, without using IsOverdue.
 */
#include "game/combat/status/DamageOverTimeStatus.h"

#include "game/combat/feedback/CombatTextSystem.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/RPGUtils.h"

namespace Velmorian {

void DamageOverTimeStatus::OnApplyEffect(Character& enemyCharacter, Character* playerCharacter, int damagePerSecond,
                                         float duration, CombatVisualEffect* effect) {
    // Comes before the checks, so even an application rejected for zero damage ends the condition
    // already running.
    OnRemoveEffect();
    if (!IsCharacterAlive()) return;
    if (damagePerSecond <= 0) {
        Log::Warning(this, "{} damage is ZERO! Aborting.", m_name);
        return;
    }
    AttachEffect(effect, duration);
    Begin(duration);
    StartRoutine(DoDamageAsync(enemyCharacter, playerCharacter, damagePerSecond, duration));
}

Routine DamageOverTimeStatus::DoDamageAsync(Ref<Character> victim, Ref<Character> attacker, int damagePerSecond,
                                            float duration) {
    // A duration of 2.5 gives ticks 0, 1 and 2: three hits, with the end after three seconds. The
    // victim is tested again after each wait, as it may have died or vanished.
    for (int ticks = 0; float(ticks) < duration && victim && victim->Health() > 0; ++ticks) {
        const Vec3 position = victim->Owner().Position();
        const int damage = RPGUtils::CalculateStatusEffectDamage(*victim, attacker, m_kind, damagePerSecond);
        CombatTextSystem::CreateCombatText({damage, position});
        co_await Seconds(1.0f);
    }
    OnRemoveEffect();
}

}
