#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/Common.h"

namespace Velmorian {

/// Raises a wired event when a finger lifts far enough from where it came down, along one axis.
class SwipeArea final : public Component, public IPressHandler {
public:
    enum class AxisOption { OnlyHorizontal, OnlyVertical };

    static void Describe(Type<SwipeArea>& type);

    void OnPointerDown(const Pointer& /*pointer*/) override {}
    void OnPointerUp(const Pointer& pointer) override;

private:
    AxisOption m_axisOption = AxisOption::OnlyHorizontal;
    float m_minSwipeDistance = 0.0f;
    WiredEvent<> m_swipeUp;
    WiredEvent<> m_swipeDown;
    WiredEvent<> m_swipeLeft;
    WiredEvent<> m_swipeRight;
};

}
