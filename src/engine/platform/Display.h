/*
 * Keeps the display settings as one shared set of plain values with their defaults.
 */
#pragma once

#include "engine/math/Math.h"
#include "engine/object/Runtime.h"

namespace Engine {

/// The state behind Screen.
struct Display : Service<Display> {
    IVec2 windowSize{1280, 720};
    float resolutionShare = 1.0f;
    bool verticalSync = true;
    int frameCap = 0;
    bool cursorLocked = false;
};

}
