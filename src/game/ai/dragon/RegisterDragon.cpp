#include "game/ai/dragon/RegisterDragon.h"

#include "game/Game.h"
#include "game/ai/dragon/DragonFireBreath.h"
#include "game/ai/dragon/DragonFireballStatus.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void RegisterDragon() {
    RegisterClasses<DragonFireBreath, DragonFireBreathAttackTrigger, DragonFireballStatus>();
}

}
