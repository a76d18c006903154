#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/Common.h"

namespace Velmorian {

/// The area that is dragged to turn the hero.
class CharacterPreviewTouchPad final : public Component, public IPressHandler, public IDragHandler {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    static void Describe(Type<CharacterPreviewTouchPad>& type);

    /// The last movement in canvas units, times the sensitivity. It holds while the finger rests, and is zero once that
    /// lifts or leaves the area.
    Vec2 Delta() const { return m_delta; }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { Release(); }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

private:
    void Release();

    AxisOption m_axesToUse = AxisOption::Both;
    Vec2 m_sensitivity{1.0f};

    Vec2 m_pointerPos;
    Vec2 m_delta;
    bool m_isPointerDown = false;
};

}
