/*
 * Follows each pointer as a gesture from its press to its release and calls the handlers of the
 * objects that the gesture holds. The press picks the objects for press, click and drag; a later
 * move may hand the drag to its target. The release tells of the let-go, the click, the drop and
 * the end of the drag, in that order. Update first ends the drags of hidden objects, then plays
 * the frame's input events in order, and then sees to the wheel.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

/// How far a pointer may wander and still tap, as a share of the screen's height.
constexpr float DRAG_THRESHOLD = 0.012f;

/// Calls the enabled handlers of one kind on the object, whether or not that is active.
template <class Handler, class Call>
void ForEachHandler(GameObject* object, Call call) {
    if (!object) return;
    object->ForEachComponent([&](Component& component) {
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsEnabled()) call(*handler);
    });
}

/// The first object with such a handler, from this one upwards.
template <class Handler>
GameObject* HandlerOf(GameObject* object) {
    // A disabled handler does not stop the climb. Past the root the result is null, which
    // ForEachHandler ignores.
    for (bool found = false; object; object = object->Parent()) {
        ForEachHandler<Handler>(object, [&](Handler&) { found = true; });
        if (found) break;
    }
    return object;
}

}

void PointerRouter::Update() {
    // The gesture itself lives on, but its dragTarget is already spent, so later moves begin no
    // second drag.
    for (Gesture& gesture : m_gestures)
        if (gesture.pointer.dragged && !gesture.pointer.dragged->IsActive()) EndDrag(gesture);

    for (const PointerEvent& event : Input::PointerEvents()) {
        // An Up moves the gesture too, so a last jump can still begin or carry on a drag before
        // Release decides on click and drop.
        for (Gesture& gesture : m_gestures)
            if (gesture.pointer.id == event.pointer && event.kind != PointerEvent::Kind::Down)
                Move(gesture, event.position);
        if (event.kind == PointerEvent::Kind::Down) Press(event.pointer, event.position);
        if (event.kind == PointerEvent::Kind::Up) Release(event.pointer, event.position);
    }

    // A captured mouse reports no release.
    if (Screen::IsCursorLocked())
        Release(PointerEvent::MOUSE, {});
    else if (const float notches = Input::MouseWheel(); notches != 0.0f)
        ForEachHandler<IWheelHandler>(HandlerOf<IWheelHandler>(UI::HitTest(Input::MousePosition())),
                                      [&](IWheelHandler& handler) { handler.OnWheel(notches); });
}

void PointerRouter::Press(int id, Vec2 position) {
    // Calls off a gesture that still runs under this id, which keeps the list to one gesture per
    // pointer.
    Release(id, {});
    GameObject* hit = UI::HitTest(position);
    const Gesture gesture{
        .pointer = {.id = id, .position = position, .delta = {}, .pressPosition = position, .dragged = {}},
        .pressed = HandlerOf<IPressHandler>(hit),
        .clickTarget = HandlerOf<IClickHandler>(hit),
        .dragTarget = HandlerOf<IDragHandler>(hit),
        .lastDragPosition = position};
    m_gestures.push_back(gesture);
    Pressing(gesture.pressed);
    ForEachHandler<IPressHandler>(gesture.pressed,
                                  [&](IPressHandler& handler) { handler.OnPointerDown(gesture.pointer); });
}

void PointerRouter::Move(Gesture& gesture, Vec2 position) {
    Pointer& pointer = gesture.pointer;
    if (std::exchange(pointer.position, position) == position) return;
    if (gesture.dragTarget) OfferDrag(gesture);
    if (!pointer.dragged) return;

    // The first delta counts from the press, so the way to the threshold is not lost: pressed at x
    // 100 and begun at 113, it is 13.
    pointer.delta = position - std::exchange(gesture.lastDragPosition, position);
    ForEachHandler<IDragHandler>(pointer.dragged, [&](IDragHandler& handler) { handler.OnDrag(pointer); });
}

void PointerRouter::OfferDrag(Gesture& gesture) {
    Pointer& pointer = gesture.pointer;
    // On a screen 1080 high the threshold is 12.96 pixels: 12 is still a tap, 13 is a drag.
    bool isDue = Length(pointer.position - pointer.pressPosition) >= DRAG_THRESHOLD * Screen::Height();
    ForEachHandler<IDragHandler>(gesture.dragTarget, [&](IDragHandler& handler) { isDue |= handler.DragsAtOnce(); });
    if (!isDue) return;

    // Taken out before the calls, so the drag is offered once per gesture, even when it is
    // declined.
    const Ref<GameObject> target = std::exchange(gesture.dragTarget, nullptr);
    if (!target->IsActive()) return;
    ForEachHandler<IDragHandler>(target, [&](IDragHandler& handler) {
        if (handler.OnBeginDrag(pointer)) pointer.dragged = target;
    });
    if (!pointer.dragged) return;
    // A button inside a scrolled list loses its click and its press once the list takes the drag;
    // an object that is dragged itself keeps both.
    if (gesture.clickTarget.Get() != target) gesture.clickTarget = nullptr;
    if (gesture.pressed.Get() != target) LetGo(gesture);
}

void PointerRouter::Release(int id, std::optional<Vec2> position) {
    const auto found = std::ranges::find(m_gestures, id, [](const Gesture& gesture) { return gesture.pointer.id; });
    if (found == m_gestures.end()) return;
    // Copied and erased before the handlers run, so they find the gesture already gone from the
    // list.
    Gesture gesture = *found;
    m_gestures.erase(found);

    const Pointer& pointer = gesture.pointer;
    // Found before the handlers run. When called off, the hit is null, which matches no click
    // target and has no drop handler.
    const Ref<GameObject> hit = position ? UI::HitTest(*position) : nullptr;
    LetGo(gesture);
    if (HandlerOf<IClickHandler>(hit) == gesture.clickTarget)
        ForEachHandler<IClickHandler>(gesture.clickTarget,
                                      [&](IClickHandler& handler) { handler.OnPointerClick(pointer); });
    if (pointer.dragged && pointer.dragged->IsActive())
        ForEachHandler<IDropHandler>(HandlerOf<IDropHandler>(hit),
                                     [&](IDropHandler& handler) { handler.OnDrop(pointer); });
    EndDrag(gesture);
}

void PointerRouter::LetGo(Gesture& gesture) {
    // Emptying `pressed` makes OnPointerUp come once: if OfferDrag has let go already, the call
    // from Release does nothing.
    ForEachHandler<IPressHandler>(std::exchange(gesture.pressed, nullptr),
                                  [&](IPressHandler& handler) { handler.OnPointerUp(gesture.pointer); });
}

void PointerRouter::EndDrag(Gesture& gesture) {
    ForEachHandler<IDragHandler>(gesture.pointer.dragged,
                                 [&](IDragHandler& handler) { handler.OnEndDrag(gesture.pointer); });
    // Cleared after the calls, so OnEndDrag can still read what was dragged.
    gesture.pointer.dragged = nullptr;
}

}
