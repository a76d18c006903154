/*
 * Gives a character that does not fight back somebody to run from and a panic that ends by itself.
 * Hits and witnessed attacks meet in OnHit, which registers the attacker and writes PURSUER;
 * OnValidateOpponents fills that entry from the current target when it is empty. Before each tick
 * the distance and the panic flag are worked out again from PURSUER and m_panickEndTime, so the
 * tree reads fresh values from the working memory.
 */
#include "game/ai/humanoids/AIPassiveCombatModule.h"

#include <algorithm>

#include "engine/ai/AIRig.h"
#include "engine/ai/Sensor.h"
#include "engine/ai/WorkingMemory.h"
#include "game/ai/frame/AINames.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/hits/CombatController.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/RPGUtils.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

namespace {

constexpr Name SIGHT = "VisualSensor";

}

bool AIPassiveCombatModule::IsFleeing() const {
    return Memory().GetBool(AIKey::IS_FLEEING);
}

bool AIPassiveCombatModule::IsPanicked() const {
    return Memory().GetBool(AIKey::IS_PANICKED);
}

void AIPassiveCombatModule::SetIsPanicked(bool panicked) {
    Memory().Set(AIKey::IS_PANICKED, panicked);
}

float AIPassiveCombatModule::PanickedDuration() const {
    return Memory().GetFloat(AIKey::PANICKED_DURATION);
}

void AIPassiveCombatModule::OnInitialize() {
    EngagementModule::OnInitialize();
    Memory().Set(AIKey::PURSUER, {});
    // INFINITE stands for no pursuer, so that a test for nearness fails, where 0 would read as
    // very close.
    Memory().Set(AIKey::DISTANCE_TO_PURSUER, INFINITE);
    m_panickEndTime = 0.0f;
}

void AIPassiveCombatModule::OnBeforeTick() {
    const GameObject* pursuer = Memory().GetObject(AIKey::PURSUER);
    Memory().Set(AIKey::DISTANCE_TO_PURSUER,
                 pursuer ? CalculateDistanceToTarget(Body().Position(), pursuer->Position()) : INFINITE);
    // The end time decides, and overwrites whatever SetIsPanicked wrote since the last tick. Panic
    // begun at 10 for 5 seconds ends at 15: a tick at 14.9 keeps the flag, one at 15 clears it.
    SetIsPanicked(TimeManager::Time() < m_panickEndTime);
}

void AIPassiveCombatModule::OnHit(Character* attacker) {
    // A blow that lands between death and the death message would otherwise hold its attacker in a fight with a corpse
    // that never lets go, and the hero could not leave combat.
    if (!attacker || IsDead()) return;
    // A blow from anyone who is neither enemy nor neutral, such as an ally, makes no opponent and
    // leaves the pursuer as it was.
    if (!RPGUtils::AreCharactersEnemies(m_character, attacker) &&
        !RPGUtils::AreCharactersNeutral(m_character, attacker))
        return;
    OnRegisterOpponent(attacker);
    Memory().Set(AIKey::PURSUER, &attacker->Owner());
}

void AIPassiveCombatModule::OnWitnessAttack(Character* attacker) {
    // Going through OnHit applies the same checks on death and allegiance to a witness as to a
    // victim.
    if (attacker && Sees(attacker->Owner())) OnHit(attacker);
}

bool AIPassiveCombatModule::Sees(const GameObject& object) {
    // The hero's character may live on an object below the root that is seen. What the tree last detected may be
    // a moment old, so the eyes look again.
    const auto isAmong = [&](std::span<const DetectedAspect> aspects) {
        return std::ranges::any_of(
            aspects, [&](const DetectedAspect& aspect) { return aspect.form && object.IsDescendantOf(*aspect.form); });
    };
    // The remembered detections are tried first; the sensor is asked only when they lack the
    // object.
    if (isAmong(Memory().GetAspects(AIKey::DETECTED_CHARACTERS))) return true;
    const Sensor* eyes = Rig().FindSensor(SIGHT);
    if (!eyes) return false;
    // Emptied first, so that nothing from an earlier look counts as seen now.
    m_sighted.clear();
    eyes->Sense(m_sighted);
    return isAmong(m_sighted);
}

bool AIPassiveCombatModule::Accepts(const Character& detected) const {
    if (RPGUtils::AreCharactersEnemies(m_character, &detected)) return true;
    return RPGUtils::AreCharactersNeutral(m_character, &detected) && (IsFleeing() || IsPanicked());
}

void AIPassiveCombatModule::OnValidateOpponents() {
    if (IsDead()) return;
    // Validation comes first, so the target and the enemy count read below are those it leaves
    // behind.
    ValidateOpponents(false);
    const Character* target = m_combatController->CurrentTarget();
    // Only an empty entry is filled, so an attacker that OnHit stored is not displaced by the
    // current target.
    if (!Memory().GetObject(AIKey::PURSUER) && m_combatController->EnemyCount() > 0 && target)
        Memory().Set(AIKey::PURSUER, &target->Owner());
}

void AIPassiveCombatModule::OnBeginPanicking() {
    // The flag is raised at once for whoever reads it before the next tick; the end time is what
    // keeps it raised after that.
    SetIsPanicked(true);
    m_panickEndTime = TimeManager::Time() + PanickedDuration();
}

void AIPassiveCombatModule::ClearPursuer() {
    Memory().Set(AIKey::PURSUER, {});
}

void AIPassiveCombatModule::OnDead() {
    EngagementModule::OnDead();
    for (CharacterHitbox* hitbox : Body().GetComponentsInChildren<CharacterHitbox>()) hitbox->Owner().SetActive(false);
}

}
