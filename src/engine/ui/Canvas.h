#pragma once

#include "engine/Engine.h"

namespace Engine {

/// The root of a tree of UI objects, drawn over the whole screen with or without a camera. Within it, the order of
/// siblings is the order of drawing, and the last drawn is hit first. Canvases do not nest.
class Canvas final : public Component {
public:
    static void Describe(Type<Canvas>& type);

    /// Pixels to a canvas unit: the most at which the reference size still fits on the screen.
    float Scale() const;
    /// The screen in canvas units; at least the reference size.
    Vec2 Size() const;
    /// Higher ones are drawn later; among equals, the one enabled last.
    int SortOrder() const { return m_sortOrder; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 m_referenceSize{960.0f, 720.0f};
    int m_sortOrder = 0;
};

}
