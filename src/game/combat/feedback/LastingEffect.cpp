/*
 * Repeated calls of Keep start one instance and then move that same one, until Stop lets go of it.
 */
#include "game/combat/feedback/LastingEffect.h"

#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/feedback/PooledParticleEffect.h"

namespace Velmorian {

void LastingEffect::Keep(bool shown, const Vec3& place) {
    if (!shown || !source) {
        Stop();
        return;
    }
    if (instance)
        instance->Owner().SetPosition(place);
    else
        instance = source->Play(place);
}

void LastingEffect::Stop() {
    if (instance) instance->Stop();
    // The stopped instance may be handed to somebody else, so it must not be moved from here
    // again.
    instance = nullptr;
}

}
