#pragma once

#include "engine/base/Name.h"

#include <array>

namespace Velmorian {

/// The clip events that play one of the hero's vocal or skill sounds, each of which has a male and a female group.
inline constexpr auto GENDERED_SOUND_EVENTS = std::to_array<Engine::Name>({
    "OnPlayJumpSound",
    "OnPlayAttackSound",
    "OnPlayHitSound",
    "OnPlayDieSound",
    "OnPlayIdleSound",
    "OnPlayCombatStanceSound",
    "OnPlayRunSound",
    "OnPlayHorseMountSound",
    "OnPlayHorseRidingIdleSound",
    "OnPlayHorseRidingGallopSound",
    // Warrior
    "OnPlaySlasherSound",
    "OnPlayHeavySmashSound",
    "OnPlayCourageSound",
    "OnPlayLifeDeathSound",
    "OnPlayGroundBreakerSound",
    "OnPlayExecuteSound",
    "OnPlayDefenceSound",
    "OnPlaySpinnerSound",
    "OnPlayShieldBashSound",
    // Ranger
    "OnPlayIceShotSound",
    "OnPlayPoisonShotSound",
    "OnPlayBraveSound",
    "OnPlayRainOfArrowsSound",
    "OnPlayDeadlyShotSound",
    "OnPlayShackleSound",
    "OnPlayFireShotSound",
    "OnPlayRiflePrecisionShotSound",
    "OnPlayRifleBlastSound",
    "OnPlayRifleIncinerateSound",
    // Mage
    "OnPlayProtectionSound",
    "OnPlayFireBallSound",
    "OnPlayFaithSound",
    "OnPlaySkyOnFireSound",
    "OnPlayLifeSound",
    "OnPlayDeepBurnSound",
    "OnPlayStormSound",
    "OnPlayBurnDownSound",
    "OnPlayShockWaveSound",
    "OnPlayIceFissureSound",
    "OnPlayLightningStrikeSound",
});

}
