#pragma once

#include "game/Common.h"

namespace Velmorian {

/// The keys of working memory that only the dragon's code and tree share.
struct DragonKey {
    /// Points of health, of 100, that the dragon loses between two special attacks, and between two changes of target.
    static constexpr Name SPECIAL_ATTACK_HEALTH_FREQ = "specialAttackHealthFreq";
    static constexpr Name CHANGE_TARGET_HEALTH_FREQ = "changeTargetHealthFreq";
    static constexpr Name NEXT_SPECIAL_ATTACK_TIME = "nextSpecialAttackTime";
    static constexpr Name NEXT_SPECIAL_ATTACK_HEALTH = "nextSpecialAttackHealth";
    static constexpr Name NEXT_TARGET_CHANGE_HEALTH = "nextTargetChangeHealth";
    static constexpr Name IS_SLEEPING = "isSleeping";
    static constexpr Name SLEEP_ON_START = "sleepOnStart";
    static constexpr Name CAN_SLEEP = "canSleep";
    /// The walk that plays while the dragon turns on the spot.
    static constexpr Name TURN_WALK_SPEED = "turnWalkSpeed";
};

inline constexpr Name DRAGON_KEYS[] = {
    DragonKey::SPECIAL_ATTACK_HEALTH_FREQ,
    DragonKey::CHANGE_TARGET_HEALTH_FREQ,
    DragonKey::NEXT_SPECIAL_ATTACK_TIME,
    DragonKey::NEXT_SPECIAL_ATTACK_HEALTH,
    DragonKey::NEXT_TARGET_CHANGE_HEALTH,
    DragonKey::IS_SLEEPING,
    DragonKey::SLEEP_ON_START,
    DragonKey::CAN_SLEEP,
    DragonKey::TURN_WALK_SPEED,
};

/// The parameters of the dragon's animator controller beside those of every creature.
struct DragonParameter {
    static constexpr Name SLEEP = "Sleep";
    static constexpr Name WAKE_UP = "WakeUp";
    static constexpr Name IS_SLEEPING = "IsSleeping";
    static constexpr Name ROTATION_SPEED = "RotationSpeed";
    static constexpr Name ATTACK_ID = "AttackID";
};

}
