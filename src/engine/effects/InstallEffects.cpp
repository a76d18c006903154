/*
 * Registers the effect classes in a single call; the runtime passed in is not used.
 */
#include "engine/Services.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"

namespace Engine {

void InstallEffects(Runtime&) {
    RegisterClasses<ParticleEffect, ParticleSystem, TrailRenderer, LineRenderer>();
}

}
