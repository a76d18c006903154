#pragma once

#include "game/Common.h"

namespace Velmorian {

/// How far the floating origin has shifted the world so far: a true position is the shifted one minus this. Zero in a
/// scene that is not streamed. Whatever keeps a world position across scene changes, saves or shifts stores it true by
/// subtracting this, and adds it again when it places something.
Vec3 CurrentWorldMove();

/// Lets the mover of a streamed world report its offset; none makes it zero again.
void SetWorldMoveSource(Vec3 (*source)());

inline Vec3 ToTruePosition(Vec3 shifted) {
    return shifted - CurrentWorldMove();
}

inline Vec3 ToShiftedPosition(Vec3 truePosition) {
    return truePosition + CurrentWorldMove();
}

}
