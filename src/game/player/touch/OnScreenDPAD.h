#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/Common.h"

namespace Engine {
class Sprite;
}

namespace Velmorian {

/// The pad's picture for each way that it can be pressed.
struct DPADStates {
    static void Describe(Type<DPADStates>& type);

    Sprite* For(IVec2 direction) const;

    Ref<Sprite> normal, up, upRight, upLeft, down, downRight, downLeft, right, left;
};

/// The movement pad: a finger chooses one of eight directions, and the two axes ramp towards it like keys.
class OnScreenDPAD final : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Type<OnScreenDPAD>& type);

    /// Centres the pad; the axes fall back by themselves.
    void ResetAxisValues() { SetDirection({0, 0}); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& /*pointer*/) override { Release(); }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

private:
    void OnCreate() override { ResetAxisValues(); }
    void OnEnable() override { ReleaseWithoutControl(); }
    void OnDisable() override { ReleaseWithoutControl(); }
    void OnLateUpdate() override;

    void Release();
    void ReleaseWithoutControl();
    void SetDirection(IVec2 direction);
    int DirectionOf(float offset, float length) const;

    DPADStates m_states;
    Vec2 m_padding;  // the share of its size by which a finger may stray outside
    float m_gravity = 3.0f;
    float m_sensitivity = 3.0f;
    float m_deadZone = 0.0f;
    bool m_ignoreTimeScale = true;

    Vec2 m_value;
    IVec2 m_direction{0, 0};
    bool m_isPointerDown = false;
};

}
