/*
 * Reads and writes the shared Display values, limiting sizes and the cursor lock on the way in.
 * Size is worked out anew from the window and the stored share.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Display.h"

namespace Engine::Screen {

IVec2 Size() {
    const Display& display = Display::Get();
    return glm::max(IVec2(glm::round(Vec2(display.windowSize) * display.resolutionShare)), IVec2(1));
}

void SetResolution(int width, int height) {
    // The larger ratio wins: asking for 960x720 in a 1920x1080 window gives 0.5 and 0.667, so
    // 1280x720 is drawn.
    const Vec2 share = Vec2(width, height) / Vec2(WindowSize());
    Display::Get().resolutionShare = Clamp(std::max(share.x, share.y), 0.1f, 1.0f);
}

IVec2 WindowSize() {
    return Display::Get().windowSize;
}

void SetWindowSize(IVec2 size) {
    Display::Get().windowSize = glm::max(size, IVec2(1));
}

bool VerticalSync() {
    return Display::Get().verticalSync;
}

void SetVerticalSync(bool on) {
    Display::Get().verticalSync = on;
}

int FrameCap() {
    return Display::Get().frameCap;
}

void SetFrameCap(int framesPerSecond) {
    Display::Get().frameCap = framesPerSecond;
}

bool IsCursorLocked() {
    return Display::Get().cursorLocked;
}

void SetCursorLocked(bool locked) {
    Display::Get().cursorLocked = locked && !Runtime::Options().touch;
}

}
