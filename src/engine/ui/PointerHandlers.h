#pragma once

#include "engine/Engine.h"

// What a component implements to hear from the mouse and from fingers. An event starts at the topmost graphic under the
// pointer and rises to the first object with an enabled handler of its kind; all such handlers of that object get it.
// Every pointer is followed on its own.
namespace Engine {

/// Positions are pixels from the bottom left of the screen; see RectTransform::ScreenToLocal.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last drag event.
    Vec2 pressPosition;
    Ref<GameObject> dragged;  ///< The object whose handler took the drag, if any.
};

class IPressHandler {
public:
    virtual void OnPointerDown(const Pointer& pointer) = 0;
    /// Comes wherever the pointer lets go, even if the object was hidden meanwhile, or when another object takes the
    /// drag.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    /// The pointer went down and up on this object, and dragged nothing else in between.
    virtual void OnPointerClick(const Pointer& pointer) = 0;

protected:
    ~IClickHandler() = default;
};

class IDragHandler {
public:
    /// True for a pad or a slider, which follow the least movement. Other drags begin once it is clearly no tap.
    virtual bool DragsAtOnce() const { return false; }
    /// False declines: no drag, end or drop follows.
    virtual bool OnBeginDrag(const Pointer& /*pointer*/) { return true; }
    /// Only when the pointer moves, and outside the object too.
    virtual void OnDrag(const Pointer& pointer) = 0;
    /// After the drop. Also comes, without a drop, when the object is hidden in the midst of the drag.
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}

protected:
    ~IDragHandler() = default;
};

class IDropHandler {
public:
    /// A drag ended over this object; `pointer.dragged` exists.
    virtual void OnDrop(const Pointer& pointer) = 0;

protected:
    ~IDropHandler() = default;
};

class IWheelHandler {
public:
    /// Away from the player is positive.
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelHandler() = default;
};

class IRaycastFilter {
public:
    /// False lets the pointer through the object's graphics.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

protected:
    ~IRaycastFilter() = default;
};

/// Turns presses into wired events, for controls that act while they are held.
class PressTrigger final : public Component, public IPressHandler {
public:
    static void Describe(Type<PressTrigger>& type);

    WiredEvent<> Pressed;   ///< "onPress"
    WiredEvent<> Released;  ///< "onRelease"

    void OnPointerDown(const Pointer&) override { Pressed(); }
    void OnPointerUp(const Pointer&) override { Released(); }
};

}
