#pragma once

#include "engine/ai/WorkingMemory.h"
#include "game/Common.h"

namespace Velmorian {

/// The keys of working memory that only the dragon's code and tree share.
struct DragonKey {
    /// Points of health, of 100, that the dragon loses between two special attacks, and between two changes of target.
    static inline const MemoryKey SPECIAL_ATTACK_HEALTH_FREQ{Name("specialAttackHealthFreq")};
    static inline const MemoryKey CHANGE_TARGET_HEALTH_FREQ{Name("changeTargetHealthFreq")};
    static inline const MemoryKey NEXT_SPECIAL_ATTACK_TIME{Name("nextSpecialAttackTime")};
    static inline const MemoryKey NEXT_SPECIAL_ATTACK_HEALTH{Name("nextSpecialAttackHealth")};
    static inline const MemoryKey NEXT_TARGET_CHANGE_HEALTH{Name("nextTargetChangeHealth")};
    static inline const MemoryKey IS_SLEEPING{Name("isSleeping")};
    static inline const MemoryKey SLEEP_ON_START{Name("sleepOnStart")};
    static inline const MemoryKey CAN_SLEEP{Name("canSleep")};
    /// The walk that plays while the dragon turns on the spot.
    static inline const MemoryKey TURN_WALK_SPEED{Name("turnWalkSpeed")};
};

inline const MemoryKey DRAGON_KEYS[] = {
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
