/*
 * Makes the dragon's memory keys and its classes known to the engine in one call.
 */
#include "game/ai/dragon/RegisterDragon.h"

#include "engine/ai/WorkingMemory.h"
#include "game/Game.h"
#include "game/ai/dragon/DragonAnimationModule.h"
#include "game/ai/dragon/DragonAttacks.h"
#include "game/ai/dragon/DragonAudioController.h"
#include "game/ai/dragon/DragonCombatModule.h"
#include "game/ai/dragon/DragonController.h"
#include "game/ai/dragon/DragonFireBreath.h"
#include "game/ai/dragon/DragonFireballStatus.h"
#include "game/ai/dragon/DragonNames.h"
#include "game/ai/dragon/DragonParticleController.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void RegisterDragon() {
    // Declares what the array holds, so a key added to DragonKey must be added to DRAGON_KEYS too.
    WorkingMemory::DeclareKeys(DRAGON_KEYS);
    RegisterClasses<DragonFireBreath, DragonFireBreathAttackTrigger, DragonFireballStatus, DragonParticleController>();
    RegisterClasses<DragonAnimationModule, DragonAudioController, DragonCombatModule, DragonController>();
    // A new attack or other class of the dragon needs a place in one of these lists, or its
    // Describe is not registered here.
    RegisterClasses<DragonBiteAttack, DragonChangeTarget, DragonChoosePositionForBiteAttack,
                    DragonChoosePositionForTailAttack, DragonCircularTailAttack, DragonFireBreathAttack,
                    DragonFireballAttack, DragonRearTailAttack, DragonTailAttack>();
}

}
