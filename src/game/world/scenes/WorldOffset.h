#pragma once

#include "game/Common.h"

namespace Velmorian {

/// How far the floating origin has shifted the world so far: a true position is the shifted one minus this. Zero in a
/// scene that is not streamed. Whatever stores a world position across scene changes, saves or shifts keeps it true by
/// subtracting this, and adds it again when it places something.
Vec3 CurrentWorldMove();

inline Vec3 ToTruePosition(Vec3 shifted) {
    return shifted - CurrentWorldMove();
}

inline Vec3 ToShiftedPosition(Vec3 truePosition) {
    return truePosition + CurrentWorldMove();
}

}
