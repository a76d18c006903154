/*
 * Scrolls content inside its parent, the viewport, by drag, fling, wheel or scrollbar. Measure
 * describes an axis by the length of the view, the length of the content and how much is hidden
 * before the view's start, which is the left or the bottom. The ways to scroll all end in
 * MoveContent, which keeps the content within its travel and updates the scrollbars. A scrollbar
 * answers through Moved with a position that SetPosition turns back into a movement; Show does not
 * raise Moved, so the two do not chase each other.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

/// Canvas units by which content may miss an end of its travel and still count as there.
constexpr float TOLERANCE = 0.01f;
// Canvas units per notch.
constexpr float WHEEL_STEP = 64.0f;
/// The share of a fling's speed that is left after a second.
constexpr float FLING_DECAY = 0.02f;
// In units per second. Decay alone would only creep towards zero, so a slower fling is stopped.
constexpr float LEAST_FLING_SPEED = 8.0f;
constexpr float LEAST_HANDLE_SHARE = 0.08f;

// The object must have a parent with a RectTransform.
RectTransform& ParentOf(const RectTransform& rect) {
    return *Ref(rect.Owner().Parent()->GetComponent<RectTransform>());
}

}

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Base<Control>();
    type.Field("vertical", &Scrollbar::m_vertical);
    type.Field("handle", &Scrollbar::m_handle);
}

void Scrollbar::Show(float position, float size) {
    m_position = position;
    m_size = size;
    Vec2 min = m_handle->AnchorMin();
    Vec2 max = m_handle->AnchorMax();
    // The handle's start travels over what its own length leaves free. Position 0.5 and size 0.25
    // give anchors 0.375 and 0.625, and position 1 ends exactly at 1.
    min[GetAxis()] = position * (1.0f - HandleShare());
    max[GetAxis()] = min[GetAxis()] + HandleShare();
    m_handle->SetAnchors(min, max);
}

void Scrollbar::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    m_grip = ShareAt(pointer) - m_handle->AnchorMin()[GetAxis()];
    // The grip is where on the handle the pointer holds it. A press beside the handle takes it by
    // its middle, so the OnDrag below brings it under the pointer at once; a press on it leaves it
    // in place.
    if (m_grip < 0.0f || m_grip > HandleShare()) m_grip = HandleShare() / 2.0f;
    OnDrag(pointer);
}

void Scrollbar::OnDrag(const Pointer& pointer) {
    // A size of 1 means that the content fits. Below that the handle's share is under 1 too, so
    // the range is never empty.
    if (AcceptsInput() && m_size < 1.0f) Moved(InverseLerp(0.0f, 1.0f - HandleShare(), ShareAt(pointer) - m_grip));
}

float Scrollbar::HandleShare() const {
    return std::max(m_size, LEAST_HANDLE_SHARE);
}

float Scrollbar::ShareAt(const Pointer& pointer) const {
    const RectTransform::Placement range = ParentOf(*m_handle).Place();
    const Axis axis = GetAxis();
    return InverseLerp(range.rect.min[axis], range.rect.max[axis], range.ToLocal(pointer.position)[axis]);
}

void ScrollRect::Describe(Type<ScrollRect>& type) {
    type.Field("content", &ScrollRect::m_content);
    type.Field("horizontal", &ScrollRect::m_horizontal);
    type.Field("vertical", &ScrollRect::m_vertical);
    type.Field("horizontalScrollbar", &ScrollRect::m_horizontalScrollbar);
    type.Field("verticalScrollbar", &ScrollRect::m_verticalScrollbar);
}

bool ScrollRect::OnBeginDrag(const Pointer&) {
    // A second finger is declined while the first one drags.
    if (m_isDragged || !CanvasGroup::AllowsInteraction(Owner())) return false;
    m_isDragged = true;
    m_velocity = {};
    return true;
}

void ScrollRect::OnDrag(const Pointer& pointer) {
    const RectTransform::Placement view = Viewport().Place();
    // Both points are converted because ToLocal also shifts the origin, which the subtraction
    // cancels. At a total scale of 2, 10 pixels become 5 units.
    const Vec2 movement = Allowed(view.ToLocal(pointer.position) - view.ToLocal(pointer.position - pointer.delta));
    m_draggedThisFrame += movement;
    MoveContent(movement);
}

void ScrollRect::OnEndDrag(const Pointer&) {
    // The velocity stays, and OnLateUpdate carries it on as a fling.
    m_isDragged = false;
}

void ScrollRect::OnWheel(float notches) {
    if (!CanvasGroup::AllowsInteraction(Owner())) return;
    m_velocity = {};
    // A notch away from the player moves the content down and so shows what is above. The wheel
    // scrolls sideways only when vertical scrolling is off.
    MoveContent(Allowed(m_vertical ? Vec2(0.0f, -notches) : Vec2(notches, 0.0f)) * WHEEL_STEP);
}

void ScrollRect::OnCreate() {
    if (m_horizontalScrollbar)
        m_horizontalScrollbar->Moved.Add(this, [this](float position) {
            if (m_horizontal) SetHorizontalPosition(position);
        });
    if (m_verticalScrollbar)
        m_verticalScrollbar->Moved.Add(this, [this](float position) {
            if (m_vertical) SetVerticalPosition(position);
        });
}

void ScrollRect::OnLateUpdate() {
    UI::ForceLayout();
    const float seconds = Time::UnscaledDelta();
    const Vec2 dragged = std::exchange(m_draggedThisFrame, {});
    if (m_isDragged) {
        // Smoothed, so that no single frame decides the fling: 10 units in 0.02 seconds are 500 a
        // second, of which a fifth, 100, is taken up from rest. A finger held still lets the speed
        // fade. The test avoids a division by zero.
        if (seconds > 0.0f) m_velocity = Lerp(m_velocity, dragged / seconds, seconds * 10.0f);
    } else {
        // The power makes the decay independent of the frame rate; after half a second about 14
        // percent is left.
        m_velocity *= Length(m_velocity) < LEAST_FLING_SPEED ? 0.0f : std::pow(FLING_DECAY, seconds);
    }
    // Standing still counts too: the content may have changed its size.
    MoveContent(m_isDragged ? Vec2() : m_velocity * seconds);
}

RectTransform& ScrollRect::Viewport() const {
    return ParentOf(*m_content);
}

ScrollRect::Extent ScrollRect::Measure(Axis axis) const {
    const Rect rect = m_content->RectInParent();
    // RectInParent leaves out scale, so it is applied here about the pivot. Width 400, scale 2 and
    // a centred pivot at 300 give a length of 800, a start of -100 and 100 hidden.
    const float length = rect.Size()[axis] * m_content->Owner().LocalScale()[axis];
    const float start = rect.At(m_content->Pivot())[axis] - m_content->Pivot()[axis] * length;
    return {Viewport().Size()[axis], length, -start};
}

float ScrollRect::Position(Axis axis) const {
    UI::ForceLayout();
    const Extent extent = Measure(axis);
    // Content that fits has no position to measure, so the last one set is reported.
    if (extent.Travel() <= TOLERANCE) return m_lastSet[axis];
    if (extent.hiddenBefore < TOLERANCE) return 0.0f;
    return extent.hiddenBefore > extent.Travel() - TOLERANCE ? 1.0f : extent.hiddenBefore / extent.Travel();
}

void ScrollRect::SetPosition(Axis axis, float position) {
    UI::ForceLayout();
    m_lastSet[axis] = Clamp01(position);
    m_velocity = {};
    const Extent extent = Measure(axis);
    Vec2 movement;
    // With 100 hidden, a travel of 400 and position 0.5, 200 should be hidden, so the content
    // moves by -100.
    movement[axis] = extent.hiddenBefore - Lerp(0.0f, extent.Travel(), position);
    MoveContent(movement);
}

void ScrollRect::CenterOn(Vec2 fromTopLeft) {
    UI::ForceLayout();
    const Vec2 scale = m_content->Owner().LocalScale();
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        const Extent extent = Measure(axis);
        if (extent.Travel() <= TOLERANCE) continue;
        // From the start of the axis, which is the bottom for y.
        const float along = axis == AXIS_X ? fromTopLeft.x * scale.x : extent.content - fromTopLeft.y * scale.y;
        // In content 1000 high, a point 200 below the top is 800 from the bottom; a view of 300
        // centres it with 650 hidden below. Near an end the clamp wins and the point stays off
        // centre.
        SetPosition(axis, Clamp01((along - extent.view * 0.5f) / extent.Travel()));
    }
}

Vec2 ScrollRect::Allowed(Vec2 movement) const {
    return movement * Vec2(m_horizontal, m_vertical);
}

void ScrollRect::MoveContent(Vec2 movement) {
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        const Extent extent = Measure(axis);
        const bool fits = extent.Travel() <= TOLERANCE;
        // Content that fits rests at the left and at the top; y starts at the bottom, hence the
        // difference.
        const float atRest = axis == AXIS_X ? 0.0f : extent.Travel();
        const float hidden = fits ? atRest : Clamp(extent.hiddenBefore - movement[axis], 0.0f, extent.Travel());
        // Keeps only what the clamp allowed: with 380 of 400 hidden, a movement of -50 becomes
        // -20.
        movement[axis] = extent.hiddenBefore - hidden;

        if (Scrollbar* bar = axis == AXIS_X ? m_horizontalScrollbar : m_verticalScrollbar)
            bar->Show(fits ? 0.0f : hidden / extent.Travel(), fits ? 1.0f : extent.view / extent.content);
    }
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() + movement);
}

}
