#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// What an object hands down to its graphics and its descendants.
struct UIContext {
    RectTransform::Placement placement;
    Rect clip;          ///< In pixels.
    Rect fadeEdges;     ///< In pixels: the window towards whose top and bottom what is drawn fades out.
    float fade = 0.0f;  ///< In pixels: how far from those edges the fade begins; 0 for none.
    Color tint;
    float groupAlpha = 1.0f;
    bool takesHits = true;
};

/// A component that has a part in how its object is shown. The object needs a RectTransform.
class UIElement : public Component {
public:
    RectTransform& GetRect() const;

    /// Called while enabled, before any graphic of the object is drawn or hit.
    virtual void Modify(UIContext& /*context*/) const {}
};

/// Cuts its object and all below it to its rectangle, for drawing and for hits. With a `fade`, in its own units, what
/// it shows fades out towards its top and bottom rather than ending at a hard line.
class RectMask final : public UIElement {
public:
    static void Describe(Type<RectMask>& type);

    void Modify(UIContext& context) const override;

private:
    float m_fade = 0.0f;
};

}
