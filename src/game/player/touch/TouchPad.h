#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/Common.h"

namespace Velmorian {

/// The look pad: each drag writes its movement to the look axes, which keep it until the finger moves on or lifts.
class TouchPad final : public Component, public IPressHandler, public IDragHandler {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    static void Describe(Type<TouchPad>& type);

    void ResetAxisValues();

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

private:
    void OnStart() override { ResetAxisValues(); }

    AxisOption m_axesToUse = AxisOption::Both;
    Vec2 m_sensitivity{1.0f};
    Vec2 m_pointerPos;
    bool m_isPointerDown = false;
};

}
