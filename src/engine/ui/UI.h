#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

/// Questions to the canvases as a whole.
namespace Engine::UI {

/// Brings all rectangles up to date now; otherwise that happens after the late steps of a frame.
void ForceLayout();

/// The object of the topmost graphic that stops a pointer at this pixel, or none.
GameObject* HitTest(Vec2 screenPoint);

struct ShownGraphic {
    const Graphic* graphic = nullptr;
    Rect visibleRect;  ///< In pixels, cut by masks and the screen.
    float alpha = 1.0f;
};

/// The enabled graphics that are at least partly on the screen, in the order of drawing.
std::vector<ShownGraphic> ShownGraphics();

}
