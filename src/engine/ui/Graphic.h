#pragma once

#include "engine/ui/UIElement.h"

namespace Engine {

class DrawList;

/// Something drawn in its object's rectangle. A disabled one is neither drawn nor hit; one with alpha 0 is still hit.
class Graphic : public UIElement {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    /// Whether pointers stop at it.
    bool IsRaycastTarget() const { return m_raycastTarget; }

    /// The list is set to the object's local space. `tint` is what groups and controls multiply the colour by.
    virtual void Draw(DrawList& list, const Rect& rect, Color tint) const = 0;

private:
    Color m_color;
    bool m_raycastTarget = false;
};

}
