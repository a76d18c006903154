#pragma once

#include "game/Common.h"

namespace Velmorian {

/// The keys of working memory that code shares with the behaviour trees, spelled as the trees spell them.
struct AIKey {
    static constexpr Name HEALTH = "health";
    static constexpr Name HEALTH_PERCENTAGE = "healthPercentage";
    static constexpr Name MAX_HEALTH = "maxHealth";
    static constexpr Name STAMINA = "stamina";
    static constexpr Name MAX_STAMINA = "maxStamina";
    static constexpr Name IS_DEAD = "isDead";
    static constexpr Name IS_STUNNED = "isStunned";
    static constexpr Name IS_KNOCKED_DOWN = "isKnockedDown";

    static constexpr Name START_POSITION = "startPosition";
    static constexpr Name START_ROTATION = "startRotation";
    static constexpr Name IS_AT_START_POSITION = "isAtStartPosition";
    static constexpr Name WANDER_ANCHOR = "wanderAnchor";
    /// Where the trees send a character next: a wanderer's next spot, a dragon's place to strike from.
    static constexpr Name GOAL = "goal";
    static constexpr Name MAX_FOLLOW_DISTANCE = "maxFollowDistance";
    static constexpr Name SQUAD_LEADER = "squadLeader";
    static constexpr Name IS_SQUAD_LEADER = "iSquadLeader";

    static constexpr Name DETECTED_CHARACTERS = "detectedCharacters";
    static constexpr Name IS_IN_COMBAT = "isInCombat";
    static constexpr Name IS_IN_COMBAT_STANCE = "isInCombatStance";
    static constexpr Name IS_ACTIVE_TARGET = "isActiveTarget";
    static constexpr Name OPPONENT = "opponent";
    static constexpr Name OPPONENT_ATTACK_MARKER = "opponentAttackMarker";
    static constexpr Name OPPONENT_ATTACK_SLOT = "opponentAttackSlot";
    static constexpr Name OPPONENT_FRONT = "opponentFront";
    static constexpr Name OPPONENT_HEALTH = "opponentHealth";
    static constexpr Name DISTANCE_TO_OPPONENT = "distanceToOpponent";
    static constexpr Name FLANKING_SLOT_POSITION = "flankingSlotPosition";
    static constexpr Name DISTANCE_TO_FLANKING_SLOT = "distanceToFlankingSlot";
    static constexpr Name LAST_KNOWN_OPPONENT_POSITION = "lastKnownOpponentPosition";
    static constexpr Name GO_TO_LAST_KNOWN_POSITION = "goToLastKnowPosition";
    static constexpr Name IS_FACING_OPPONENT = "isFacingOpponent";

    static constexpr Name IS_DODGING = "isDodging";
    static constexpr Name IS_HIT = "isHit";
    static constexpr Name IS_ATTACKING = "isAttacking";
    static constexpr Name IS_BLOCKING = "isBlocking";
    static constexpr Name DO_BLOCK = "doBlock";
    static constexpr Name BLOCK_ID = "blockID";
    static constexpr Name BLOCK_STAMINA_COST = "blockStaminaCost";

    static constexpr Name IS_PANICKED = "isPanicked";
    static constexpr Name PANIC_DURATION = "panicDuration";
    static constexpr Name PANIC_END_TIME = "panicEndTime";
    static constexpr Name CAN_FLEE = "canFlee";
    static constexpr Name SHOULD_FLEE = "shouldFlee";
    static constexpr Name IS_FLEEING = "isFleeing";
    static constexpr Name SUSPEND_FLEEING = "suspendFleeing";
    static constexpr Name FLEE_CHANCE = "fleeChance";
    static constexpr Name FLEE_COOLDOWN = "fleeCooldown";
    static constexpr Name NEXT_FLEE_TIME = "nextFleeTime";

    // Of townsfolk, who run from whoever threatens them instead of fighting.
    static constexpr Name PURSUER = "pursuer";
    static constexpr Name DISTANCE_TO_PURSUER = "distanceToPursuer";
    static constexpr Name PANICKED_DURATION = "panickedDuration";

    // Of companions, who follow the hero while he is set under "player".
    static constexpr Name PLAYER = "player";
    static constexpr Name PLAYER_FOLLOW_TARGET = "playerFollowTarget";
    static constexpr Name DISTANCE_TO_PLAYER = "distanceToPlayer";
    static constexpr Name IS_IN_CONVERSATION = "isInConversation";

    // Of game animals, who run from whoever hunts them.
    static constexpr Name PREDATOR = "predator";
    static constexpr Name DISTANCE_TO_PREDATOR = "distanceToPredator";
};

/// Every key above, which the code reads and authored memory may therefore set.
inline constexpr Name AI_KEYS[] = {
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

    static constexpr Name IS_ATTACKING = "IsAttacking";
    static constexpr Name IS_BLOCKING = "IsBlocking";
    static constexpr Name IS_DODGING = "IsDodging";
    static constexpr Name IS_TAUNTING = "IsTaunting";
    static constexpr Name IS_HIT = "IsHit";
    static constexpr Name IS_STUNNED = "IsStunned";
    static constexpr Name IS_KNOCKED_DOWN = "IsKnockedDown";
};

}
