#pragma once

#include "engine/math/Math.h"

/// What the game asks of the display. These are plain values, which the window follows when there is one.
namespace Engine::Screen {

/// The pixels that a frame is drawn in. It follows the window's shape, and is stretched to fill the window.
IVec2 Size();
inline int Width() {
    return Size().x;
}
inline int Height() {
    return Size().y;
}
/// Draws in about so many pixels, as a share of the window that survives resizing. Never more than the window's.
void SetResolution(int width, int height);

IVec2 WindowSize();
/// For the window, or a driver without one.
void SetWindowSize(IVec2 size);

bool VerticalSync();
void SetVerticalSync(bool on);
/// Frames a second; 0 or less for no cap.
int FrameCap();
void SetFrameCap(int framesPerSecond);
/// A locked cursor is hidden and only gives movement. Never locked in touch mode.
bool IsCursorLocked();
void SetCursorLocked(bool locked);

}
