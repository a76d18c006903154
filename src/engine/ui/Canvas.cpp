/*
 * Registers with UISystem while enabled, and works out scale and size from the current screen on
 * each call.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/UISystem.h"

namespace Engine {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("referenceSize", &Canvas::m_referenceSize);
    type.Field("sortOrder", &Canvas::m_sortOrder);
}

float Canvas::Scale() const {
    const Vec2 scale = Vec2(Screen::Size()) / m_referenceSize;
    // With the default reference, a 1920 by 1080 screen gives 2 and 1.5; 1.5 wins, and Size is
    // 1280 by 720.
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::Size() const {
    return Vec2(Screen::Size()) / Scale();
}

void Canvas::OnEnable() {
    UISystem::Get().Add(*this);
}

void Canvas::OnDisable() {
    UISystem::Get().Remove(*this);
}

}
