#pragma once

#include "game/Common.h"

namespace Velmorian {

/// The animator speed, 0..1, of a character that is slowed by so many percent.
inline float SlowedPace(int percentage) {
    return static_cast<float>(100 - Clamp(percentage, 0, 100)) / 100.0f;
}

}
