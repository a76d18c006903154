#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// The blended values of every channel of one animator in one frame, as its recorder keeps them.
struct PoseSample {
    std::vector<Vec4> values;
    std::vector<bool> hasValue;
};

}
