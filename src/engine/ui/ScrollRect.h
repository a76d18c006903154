#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// Shows which part of a scroll view is visible, and moves it. The handle's parent is the range that it travels.
class Scrollbar final : public Control, public IDragHandler {
public:
    static void Describe(Type<Scrollbar>& type);

    /// The player has moved it to this position, 0..1 from the left or the bottom.
    Event<float> Moved;

    /// The visible share of the content, 0..1.
    float Size() const { return m_size; }
    void Show(float position, float size);

    void OnPointerDown(const Pointer& pointer) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

private:
    Axis GetAxis() const { return m_vertical ? AXIS_Y : AXIS_X; }
    float HandleShare() const;
    float ShareAt(const Pointer& pointer) const;

    bool m_vertical = true;
    Ref<RectTransform> m_handle;
    float m_position = 1.0f;
    float m_size = 1.0f;
    float m_grip = 0.0f;  ///< Where the handle is held, as a share of the range from its start.
};

/// Moves a content rectangle within its parent, which usually has a RectMask, by drag, fling, wheel and scroll bar.
/// Content that fits keeps to the top left. The content's scale counts.
class ScrollRect final : public UIElement, public IDragHandler, public IWheelHandler {
public:
    static void Describe(Type<ScrollRect>& type);

    RectTransform& Content() const { return *m_content; }
    Scrollbar* HorizontalScrollbar() const { return m_horizontalScrollbar; }
    Scrollbar* VerticalScrollbar() const { return m_verticalScrollbar; }

    /// Whether the player may scroll that way; code always may.
    void SetHorizontal(bool allowed) { m_horizontal = allowed; }
    void SetVertical(bool allowed) { m_vertical = allowed; }

    /// 1 at the top, exactly 0 at the bottom; content that fits reads what was last set. The setters clamp.
    float VerticalPosition() const { return Position(AXIS_Y); }
    void SetVerticalPosition(float position) { SetPosition(AXIS_Y, position); }
    /// 0 at the left.
    float HorizontalPosition() const { return Position(AXIS_X); }
    void SetHorizontalPosition(float position) { SetPosition(AXIS_X, position); }
    /// Scrolls this point of the content, from its top left in its own units, to the middle of the view, or as near as
    /// the content allows.
    void CenterOn(Vec2 fromTopLeft);

    bool OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(float notches) override;

private:
    /// Along one axis, in the viewport's units.
    struct Extent {
        float view = 0.0f;
        float content = 0.0f;
        float hiddenBefore = 0.0f;  ///< To the left of the view, or below it.

        float Travel() const { return content - view; }
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override { m_velocity = {}; }

    RectTransform& Viewport() const;
    Extent Measure(Axis axis) const;
    float Position(Axis axis) const;
    void SetPosition(Axis axis, float position);
    Vec2 Allowed(Vec2 movement) const;
    /// Moves the content as far as it can go, and updates the scroll bars.
    void MoveContent(Vec2 movement);

    Ref<RectTransform> m_content;
    bool m_horizontal = false;
    bool m_vertical = true;
    Ref<Scrollbar> m_horizontalScrollbar;
    Ref<Scrollbar> m_verticalScrollbar;

    Vec2 m_lastSet{0.0f, 1.0f};
    Vec2 m_velocity;
    Vec2 m_draggedThisFrame;
    bool m_isDragged = false;
};

}
