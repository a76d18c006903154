#pragma once

#include <optional>

#include "engine/Engine.h"
#include "engine/animation/IAnimatable.h"
#include "engine/math/Rect.h"

namespace Engine {

class Canvas;

/// Indexes a Vec2.
enum Axis : int { AXIS_X, AXIS_Y };

/// The rectangle of a UI object, in canvas units with y up. Local space has its origin at the pivot.
///
/// The anchors are two points of the parent's rectangle, in 0..1; `size` is added to the distance between them. The
/// object's local scale and roll apply about the pivot; its local position plays no part.
class RectTransform final : public Component, public IAnimatable {
public:
    static void Describe(Type<RectTransform>& type);

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot) { m_pivot = pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return m_position; }
    void SetAnchoredPosition(Vec2 position) { m_position = position; }
    Vec2 SizeDelta() const { return m_size; }
    void SetSizeDelta(Vec2 size);

    /// What anchors and layout have made of it.
    Vec2 Size() const { return RectInParent().Size(); }
    Rect LocalRect() const;
    /// From the bottom left corner of the parent's rectangle, before scale and roll.
    Rect RectInParent() const;

    // The screen is measured in pixels from its bottom left.
    Vec2 LocalToScreen(Vec2 local) const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    /// The upright box around the rectangle.
    Rect ScreenRect() const;
    /// Moves the pivot to the point.
    void SetScreenPosition(Vec2 screen);

    /// "anchoredPosition".
    bool Animate(Name property, const Vec4& value) override;

    /// Overrides the anchors on one axis until the next layout; for layout components. Without a `start`, measured like
    /// RectInParent, it stays where its group or its anchors put it.
    void Drive(Axis axis, std::optional<float> start, float length);
    void Release(Axis axis) { m_driven[axis] = {}; }

    /// A rectangle as it lies on the screen.
    struct Placement {
        Rect rect;                 ///< In local space.
        glm::mat3 toScreen{1.0f};  ///< From local space.

        Vec2 ToScreen(Vec2 local) const { return toScreen * Vec3(local, 1.0f); }
        /// Far outside any rectangle when this one is scaled to nothing.
        Vec2 ToLocal(Vec2 screen) const;
        Rect ScreenRect() const;
    };
    /// The screen itself, in the units of the canvas; in pixels for none.
    static Placement PlaceScreen(const Canvas* canvas);
    Placement Place() const;
    /// The same for a walk down the tree, which knows the parent's placement already.
    Placement PlaceIn(const Placement& parent) const;

private:
    struct Driven {
        std::optional<float> start;
        std::optional<float> length;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    const RectTransform* ParentRect() const;
    Placement ParentPlacement() const;
    Rect RectWithin(Vec2 parentSize) const;

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_position;
    Vec2 m_size;
    Vec2 m_maxSize{INFINITE};  ///< Stops a stretched rectangle from growing on wide screens.
    Driven m_driven[2];

    // Sizes are read up the whole tree, so the parent's rectangle is looked up only once.
    mutable Ref<GameObject> m_knownParent;
    mutable Ref<RectTransform> m_parentRect;
};

}
