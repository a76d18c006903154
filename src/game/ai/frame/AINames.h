/*
 * Gives code one constant for each working-memory entry and animator parameter listed here, so
 * that a spelling is written in a single place. The keys are objects built at start-up and AI_KEYS
 * holds copies of them; it stands below AIKey because inline variables are initialised in the
 * order of their definitions, so the copies are taken from finished keys. AI_KEYS is kept by hand,
 * and a key added to AIKey must be added there as well. The animator names are compile-time
 * constants and depend on no such order.
 */
#pragma once

#include "engine/ai/WorkingMemory.h"
#include "game/Common.h"

namespace Velmorian {

/// The keys of working memory that code shares with the behaviour trees, spelled as the trees spell them and resolved
/// once, when the game starts, so that the modules look nothing up by name in a tick.
struct AIKey {
    static inline const MemoryKey HEALTH{Name("health")};
    static inline const MemoryKey HEALTH_PERCENTAGE{Name("healthPercentage")};
    static inline const MemoryKey MAX_HEALTH{Name("maxHealth")};
    static inline const MemoryKey STAMINA{Name("stamina")};
    static inline const MemoryKey MAX_STAMINA{Name("maxStamina")};
    // EngagementModule::IsDead does not read this key. It goes by the Character's health, so
    // setting the key alone does not change that answer.
    static inline const MemoryKey IS_DEAD{Name("isDead")};
    static inline const MemoryKey IS_STUNNED{Name("isStunned")};
    static inline const MemoryKey IS_KNOCKED_DOWN{Name("isKnockedDown")};

    static inline const MemoryKey START_POSITION{Name("startPosition")};
    static inline const MemoryKey START_ROTATION{Name("startRotation")};
    static inline const MemoryKey IS_AT_START_POSITION{Name("isAtStartPosition")};
    static inline const MemoryKey WANDER_ANCHOR{Name("wanderAnchor")};
    static inline const MemoryKey MAX_FOLLOW_DISTANCE{Name("maxFollowDistance")};
    static inline const MemoryKey SQUAD_LEADER{Name("squadLeader")};
    static inline const MemoryKey IS_SQUAD_LEADER{Name("iSquadLeader")};

    // Holds the aspects that EngagementModule::ValidateOpponents turns into enemies. An aspect
    // without a form, or whose form has no Character, is passed over.
    static inline const MemoryKey DETECTED_CHARACTERS{Name("detectedCharacters")};
    // EngagementModule reads and writes it through its accessors, and sets it to false at death.
    static inline const MemoryKey IS_IN_COMBAT{Name("isInCombat")};
    static inline const MemoryKey IS_IN_COMBAT_STANCE{Name("isInCombatStance")};
    // Starts as false. While it is false, EngagementModule::TurnOnWhileWaiting makes an attacker
    // the new target; while it is true, the current target is kept.
    static inline const MemoryKey IS_ACTIVE_TARGET{Name("isActiveTarget")};
    // Follows the combat controller's target. Death empties it, although
    // EngagementModule::Opponent() still returns the last one.
    static inline const MemoryKey OPPONENT{Name("opponent")};
    // The opponent's child "attack_marker", or the opponent itself when it has no such child, so
    // that a reader finds a position either way.
    static inline const MemoryKey OPPONENT_ATTACK_MARKER{Name("opponentAttackMarker")};
    // -1 stands for no slot. AttackSlotBooking::Hold books only while this is negative, and
    // Release frees the slot by this index, so overwriting it elsewhere would leave the old slot
    // taken.
    static inline const MemoryKey OPPONENT_ATTACK_SLOT{Name("opponentAttackSlot")};
    static inline const MemoryKey OPPONENT_FRONT{Name("opponentFront")};
    // 0 also when there is no opponent, so the value alone does not tell a dead opponent from a
    // missing one.
    static inline const MemoryKey OPPONENT_HEALTH{Name("opponentHealth")};
    // Measured flat, less the opponent's extra bulk: centres 5 apart with 1.5 of extra radius give
    // 3.5. Without an opponent it is INFINITE, so a test for being within reach fails.
    static inline const MemoryKey DISTANCE_TO_OPPONENT{Name("distanceToOpponent")};
    static inline const MemoryKey FLANKING_SLOT_POSITION{Name("flankingSlotPosition")};
    // Refreshed only while there is an opponent. Afterwards the last value stays, unlike the
    // distance to the opponent.
    static inline const MemoryKey DISTANCE_TO_FLANKING_SLOT{Name("distanceToFlankingSlot")};
    // Begins as the fighter's own position, follows the opponent while there is one, and then
    // keeps the last place.
    static inline const MemoryKey LAST_KNOWN_OPPONENT_POSITION{Name("lastKnownOpponentPosition")};
    static inline const MemoryKey GO_TO_LAST_KNOWN_POSITION{Name("goToLastKnowPosition")};
    static inline const MemoryKey IS_FACING_OPPONENT{Name("isFacingOpponent")};

    static inline const MemoryKey IS_DODGING{Name("isDodging")};
    static inline const MemoryKey IS_HIT{Name("isHit")};
    static inline const MemoryKey IS_ATTACKING{Name("isAttacking")};
    static inline const MemoryKey IS_BLOCKING{Name("isBlocking")};
    static inline const MemoryKey DO_BLOCK{Name("doBlock")};
    static inline const MemoryKey BLOCK_ID{Name("blockID")};
    static inline const MemoryKey BLOCK_STAMINA_COST{Name("blockStaminaCost")};

    static inline const MemoryKey IS_PANICKED{Name("isPanicked")};
    static inline const MemoryKey PANIC_DURATION{Name("panicDuration")};
    static inline const MemoryKey PANIC_END_TIME{Name("panicEndTime")};
    static inline const MemoryKey CAN_FLEE{Name("canFlee")};
    static inline const MemoryKey SHOULD_FLEE{Name("shouldFlee")};
    static inline const MemoryKey IS_FLEEING{Name("isFleeing")};
    static inline const MemoryKey SUSPEND_FLEEING{Name("suspendFleeing")};
    static inline const MemoryKey FLEE_CHANCE{Name("fleeChance")};
    static inline const MemoryKey FLEE_COOLDOWN{Name("fleeCooldown")};
    static inline const MemoryKey NEXT_FLEE_TIME{Name("nextFleeTime")};

    // Of townsfolk, who run from whoever threatens them instead of fighting.
    static inline const MemoryKey PURSUER{Name("pursuer")};
    static inline const MemoryKey DISTANCE_TO_PURSUER{Name("distanceToPursuer")};
    // A separate entry from PANIC_DURATION, which is spelled "panicDuration"; setting one leaves
    // the other as it was.
    static inline const MemoryKey PANICKED_DURATION{Name("panickedDuration")};

    // Of companions, who follow the hero while he is set under "player".
    static inline const MemoryKey PLAYER{Name("player")};
    static inline const MemoryKey PLAYER_FOLLOW_TARGET{Name("playerFollowTarget")};
    static inline const MemoryKey DISTANCE_TO_PLAYER{Name("distanceToPlayer")};
    static inline const MemoryKey IS_IN_CONVERSATION{Name("isInConversation")};

    // Of game animals, who run from whoever hunts them.
    static inline const MemoryKey PREDATOR{Name("predator")};
    static inline const MemoryKey DISTANCE_TO_PREDATOR{Name("distanceToPredator")};
};

/// Every key above, which the code reads and authored memory may therefore set.
inline const MemoryKey AI_KEYS[] = {
    AIKey::HEALTH,
    AIKey::HEALTH_PERCENTAGE,
    AIKey::MAX_HEALTH,
    AIKey::STAMINA,
    AIKey::MAX_STAMINA,
    AIKey::IS_DEAD,
    AIKey::IS_STUNNED,
    AIKey::IS_KNOCKED_DOWN,
    AIKey::START_POSITION,
    AIKey::START_ROTATION,
    AIKey::IS_AT_START_POSITION,
    AIKey::WANDER_ANCHOR,
    AIKey::MAX_FOLLOW_DISTANCE,
    AIKey::SQUAD_LEADER,
    AIKey::IS_SQUAD_LEADER,
    AIKey::DETECTED_CHARACTERS,
    AIKey::IS_IN_COMBAT,
    AIKey::IS_IN_COMBAT_STANCE,
    AIKey::IS_ACTIVE_TARGET,
    AIKey::OPPONENT,
    AIKey::OPPONENT_ATTACK_MARKER,
    AIKey::OPPONENT_ATTACK_SLOT,
    AIKey::OPPONENT_FRONT,
    AIKey::OPPONENT_HEALTH,
    AIKey::DISTANCE_TO_OPPONENT,
    AIKey::FLANKING_SLOT_POSITION,
    AIKey::DISTANCE_TO_FLANKING_SLOT,
    AIKey::LAST_KNOWN_OPPONENT_POSITION,
    AIKey::GO_TO_LAST_KNOWN_POSITION,
    AIKey::IS_FACING_OPPONENT,
    AIKey::IS_DODGING,
    AIKey::IS_HIT,
    AIKey::IS_ATTACKING,
    AIKey::IS_BLOCKING,
    AIKey::DO_BLOCK,
    AIKey::BLOCK_ID,
    AIKey::BLOCK_STAMINA_COST,
    AIKey::IS_PANICKED,
    AIKey::PANIC_DURATION,
    AIKey::PANIC_END_TIME,
    AIKey::CAN_FLEE,
    AIKey::SHOULD_FLEE,
    AIKey::IS_FLEEING,
    AIKey::SUSPEND_FLEEING,
    AIKey::FLEE_CHANCE,
    AIKey::FLEE_COOLDOWN,
    AIKey::NEXT_FLEE_TIME,
    AIKey::PURSUER,
    AIKey::DISTANCE_TO_PURSUER,
    AIKey::PANICKED_DURATION,
    AIKey::PLAYER,
    AIKey::PLAYER_FOLLOW_TARGET,
    AIKey::DISTANCE_TO_PLAYER,
    AIKey::IS_IN_CONVERSATION,
    AIKey::PREDATOR,
    AIKey::DISTANCE_TO_PREDATOR,
};

/// The parameters that code shares with the animator controllers of non-player characters.
struct AIParameter {
    static constexpr Name MOVE_VERTICAL = "MoveVertical";
    static constexpr Name MOVE_HORIZONTAL = "MoveHorizontal";
    static constexpr Name INPUT_MAGNITUDE = "InputMagnitude";
    static constexpr Name MOVE_INPUT = "MoveInput";
    static constexpr Name SHOULD_MOVE = "ShouldMove";
    // Belongs to the animator and is separate from the memory key AIKey::SHOULD_FLEE. A change to
    // one reaches the other only when code copies it.
    static constexpr Name SHOULD_FLEE = "ShouldFlee";

    static constexpr Name ENTER_COMBAT = "EnterCombat";
    static constexpr Name ENTER_EXPLORATION = "EnterExploration";
    static constexpr Name ATTACK = "Attack";
    static constexpr Name BLOCK = "Block";
    static constexpr Name BLOCK_ID = "BlockID";
    static constexpr Name DODGE = "Dodge";
    static constexpr Name DODGE_ANGLE = "DodgeAngle";
    static constexpr Name TAUNT = "Taunt";
    static constexpr Name HIT = "Hit";
    static constexpr Name HIT_ID = "HitID";
    static constexpr Name KNOCK_DOWN = "KnockDown";
    static constexpr Name DIE = "Die";
    static constexpr Name RESURECT = "Resurect";
    static constexpr Name AIM_IK_WEIGHT = "AimIKWeight";

    // AnimatedModule::MirrorAnimatorFlag can copy a flag like this to its memory key, here
    // AIKey::IS_ATTACKING.
    static constexpr Name IS_ATTACKING = "IsAttacking";
    static constexpr Name IS_BLOCKING = "IsBlocking";
    static constexpr Name IS_DODGING = "IsDodging";
    // Unlike the other flags of this group, it has no counterpart in AIKey.
    static constexpr Name IS_TAUNTING = "IsTaunting";
    static constexpr Name IS_HIT = "IsHit";
    static constexpr Name IS_STUNNED = "IsStunned";
    static constexpr Name IS_KNOCKED_DOWN = "IsKnockedDown";
};

}
