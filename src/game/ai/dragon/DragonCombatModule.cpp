/*
 * Brings the dragon into combat by sight or by a blow, and keeps its timings and health marks in
 * working memory. Both ways in restart the special attack clock, but a sighted character must be
 * an enemy within follow range, while a blow skips the range test and starts a search of the last
 * known position. Once the dragon is dead, blows and lost targets no longer start anything.
 */
#include "game/ai/dragon/DragonCombatModule.h"

#include "engine/ai/WorkingMemory.h"
#include "engine/animation/Animator.h"
#include "game/ai/dragon/DragonNames.h"
#include "game/ai/frame/AINames.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/hits/CombatController.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/RPGUtils.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

namespace {

constexpr float SPECIAL_ATTACK_DELAY = 20.0f;
constexpr float SPECIAL_ATTACK_DELAY_SPREAD = 60.0f;
constexpr int FULL_HEALTH = 100;

}

void DragonCombatModule::OnInitialize() {
    EngagementModule::OnInitialize();
    WorkingMemory& memory = Memory();
    // With a frequency of 25 the first mark is 75; the mark for changing target is worked out the
    // same way.
    memory.Set(DragonKey::NEXT_SPECIAL_ATTACK_HEALTH,
               FULL_HEALTH - memory.GetInt(DragonKey::SPECIAL_ATTACK_HEALTH_FREQ));
    memory.Set(DragonKey::NEXT_TARGET_CHANGE_HEALTH, FULL_HEALTH - memory.GetInt(DragonKey::CHANGE_TARGET_HEALTH_FREQ));
    UpdateNextSpecialAttackTime();
}

void DragonCombatModule::OnBeforeTick() {
    PublishOpponent();
}

void DragonCombatModule::UpdateNextSpecialAttackTime() const {
    // A random value of 0.5 puts the next special attack 50 seconds ahead: 20 fixed plus half of
    // 60.
    Memory().Set(DragonKey::NEXT_SPECIAL_ATTACK_TIME,
                 TimeManager::Time() + SPECIAL_ATTACK_DELAY + SPECIAL_ATTACK_DELAY_SPREAD * Random::Value());
}

void DragonCombatModule::AssignRandomTarget() const {
    if (m_combatController->EnemyCount() > 1) m_combatController->AssignRandomTarget();
}

std::optional<Vec3> DragonCombatModule::GetWanderAnchor() const {
    return Memory().Get(AIKey::WANDER_ANCHOR).AsPosition();
}

bool DragonCombatModule::IsOpponentInFollowRange(const Character* character, std::optional<Vec3> anchor,
                                                 float maxFollowDistance) {
    if (!character) return false;
    // This test must come before the squares below, where a distance of -10 would count as 10.
    if (maxFollowDistance <= 0.0f || !anchor) return true;
    return LengthSquared(character->Owner().Position() - *anchor) <= maxFollowDistance * maxFollowDistance;
}

void DragonCombatModule::HandleTargetChanged() {
    // Read before the base class handles the change, so that the clock restarts on gaining an
    // opponent from none, and not on switching between two.
    const bool hadOpponent = Opponent() != nullptr;
    EngagementModule::HandleTargetChanged();
    if (IsDead()) return;
    GameObject* opponent = Opponent();
    GameObject* front = opponent ? opponent->Find("attack_marker") : nullptr;
    // Without a marker the opponent itself stands in, and without an opponent the key is emptied.
    Memory().Set(AIKey::OPPONENT_FRONT, front ? front : opponent);
    if (!hadOpponent && opponent) UpdateNextSpecialAttackTime();
}

void DragonCombatModule::HandleCombatEnded() {
    if (!IsDead() && IsInCombat()) SetGoToLastKnowPosition(true);
}

void DragonCombatModule::OnValidateOpponents() {
    if (!IsDead()) ValidateOpponents(GoToLastKnowPosition());
}

bool DragonCombatModule::Accepts(const Character& detected) const {
    return RPGUtils::AreCharactersEnemies(m_character, &detected) &&
           IsOpponentInFollowRange(&detected, GetWanderAnchor(), Memory().GetFloat(AIKey::MAX_FOLLOW_DISTANCE));
}

void DragonCombatModule::OnOpponentSighted(Character& /*opponent*/) {
    if (IsInCombat()) return;
    // A foe seen before it has lain down keeps it awake, as one seen in its sleep wakes it.
    if (m_animator) m_animator->ResetTrigger(DragonParameter::SLEEP);
    if (AnimatorFlag(DragonParameter::IS_SLEEPING)) m_animator->SetTrigger(DragonParameter::WAKE_UP);
    UpdateNextSpecialAttackTime();
    SetIsInCombat(true);
    SetGoToLastKnowPosition(false);
}

void DragonCombatModule::OnHit(Character* attacker) {
    if (!attacker || IsDead()) return;
    // A neutral attacker counts here too, while Accepts takes enemies alone.
    if (!RPGUtils::AreCharactersEnemies(m_character, attacker) &&
        !RPGUtils::AreCharactersNeutral(m_character, attacker))
        return;
    const bool wasInCombat = IsInCombat();
    OnRegisterOpponent(attacker);
    if (wasInCombat) return;
    UpdateNextSpecialAttackTime();
    SetIsInCombat(true);
    SetGoToLastKnowPosition(true);
    // If registering the attacker left no opponent, the search is aimed at the dragon's own
    // position.
    Memory().Set(AIKey::LAST_KNOWN_OPPONENT_POSITION, (Opponent() ? *Opponent() : Body()).Position());
}

void DragonCombatModule::OnDead() {
    EngagementModule::OnDead();
    for (CharacterHitbox* hitbox : Body().GetComponentsInChildren<CharacterHitbox>()) hitbox->Owner().SetActive(false);
    // HandleTargetChanged leaves this key alone once the dragon is dead, so it is cleared here.
    Memory().Set(AIKey::OPPONENT_FRONT, {});
}

}
