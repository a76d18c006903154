#pragma once

#include "game/Common.h"

namespace Velmorian {

class CombatVisualEffect;
class PooledParticleEffect;

/// An effect that plays until it is stopped, such as the rings round a wader or a swimmer.
struct LastingEffect {
    /// Plays it at `place`, or moves it there if it plays already; stops it when it is not to be shown.
    void Keep(bool shown, const Vec3& place);
    void Stop();

    Ref<CombatVisualEffect> source;
    Ref<PooledParticleEffect> instance;
};

}
