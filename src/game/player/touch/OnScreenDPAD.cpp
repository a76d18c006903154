/*
 * Turns a finger on the pad into one of eight directions or none, and that into smoothed
 * horizontal and vertical axes. Pointer events only set m_direction and the picture; the late
 * update moves m_value towards it and hands both to MobileInputAdapter. Leaving the padded area
 * ends the touch, and m_isPointerDown then keeps further drags out until the next press.
 */
#include "game/player/touch/OnScreenDPAD.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/time/TimeManager.h"
#include "game/player/root/PlayerController.h"
#include "game/player/touch/MobileInputAdapter.h"

#include <cmath>

namespace Velmorian {

void DPADStates::Describe(Type<DPADStates>& type) {
    type.Field("normal", &DPADStates::normal);
    type.Field("up", &DPADStates::up);
    type.Field("upRight", &DPADStates::upRight);
    type.Field("upLeft", &DPADStates::upLeft);
    type.Field("down", &DPADStates::down);
    type.Field("downRight", &DPADStates::downRight);
    type.Field("downLeft", &DPADStates::downLeft);
    type.Field("right", &DPADStates::right);
    type.Field("left", &DPADStates::left);
}

Sprite* DPADStates::For(IVec2 direction) const {
    // Rows run from down to up and columns from left to right, each index being the direction plus
    // one: (1, -1) reads rows[0][2], downRight. Both parts must therefore lie between -1 and 1, as
    // DirectionOf ensures.
    Sprite* const rows[3][3] = {{downLeft, down, downRight}, {left, normal, right}, {upLeft, up, upRight}};
    return rows[direction.y + 1][direction.x + 1];
}

void OnScreenDPAD::Describe(Type<OnScreenDPAD>& type) {
    type.Field("states", &OnScreenDPAD::m_states);
    type.Field("padding", &OnScreenDPAD::m_padding);
    type.Field("gravity", &OnScreenDPAD::m_gravity);
    type.Field("sensitivity", &OnScreenDPAD::m_sensitivity);
    type.Field("deadZone", &OnScreenDPAD::m_deadZone);
    type.Field("ignoreTimeScale", &OnScreenDPAD::m_ignoreTimeScale);
    type.Message("ResetAxisValues", &OnScreenDPAD::ResetAxisValues);
}

void OnScreenDPAD::OnPointerDown(const Pointer& pointer) {
    m_isPointerDown = true;
    OnDrag(pointer);
}

void OnScreenDPAD::OnDrag(const Pointer& pointer) {
    if (!m_isPointerDown) return;
    const RectTransform& transform = *GetComponent<RectTransform>();
    const Rect pad = transform.LocalRect();
    const Vec2 finger = transform.ScreenToLocal(pointer.position);
    // The margin is a share of the pad's own size, so it scales with the pad and lets a finger
    // stray a little past the edge.
    if (!pad.Grown(m_padding * pad.Size()).Contains(finger)) {
        Release();
        return;
    }
    const Vec2 offset = finger - pad.Center();
    SetDirection({DirectionOf(offset.x, pad.Width()), DirectionOf(offset.y, pad.Height())});
}

int OnScreenDPAD::DirectionOf(float offset, float length) const {
    // Measured from the centre, so an edge is 1: on a pad 200 wide an offset of 50 gives 0.5. With
    // a dead zone of 0.3 that is direction 1, while an offset of -20 gives -0.2 and so 0. A pad
    // without length gives 0 and avoids the division.
    const float share = length > 0.0f ? offset / (0.5f * length) : 0.0f;
    // The second test matters when the dead zone is zero: a centred finger would otherwise fall
    // through to -1.
    if (std::abs(share) < m_deadZone || Approximately(share, 0.0f)) return 0;
    return share > 0.0f ? 1 : -1;
}

void OnScreenDPAD::SetDirection(IVec2 direction) {
    m_direction = direction;
    if (auto* image = GetComponent<Image>()) image->SetSprite(m_states.For(direction));
}

void OnScreenDPAD::Release() {
    ResetAxisValues();
    m_isPointerDown = false;
}

void OnScreenDPAD::ReleaseWithoutControl() {
    const PlayerController* player = PlayerController::GetInstance();
    // Acts only on a held pad, and a missing player does not count as lost control.
    if (m_isPointerDown && player && !player->IsControllable()) Release();
}

void OnScreenDPAD::OnLateUpdate() {
    const float deltaTime = m_ignoreTimeScale ? TimeManager::UnscaledDeltaTime() : TimeManager::DeltaTime();
    const Vec2 goal(m_direction);
    for (const int axis : {AXIS_X, AXIS_Y}) {
        // Sensitivity drives an axis towards a held direction, also when it reverses, and gravity
        // brings it back to zero. With a sensitivity of 4 and a step of 0.02 seconds the value
        // grows by 0.08 a frame.
        const float rate = m_direction[axis] != 0 ? m_sensitivity : m_gravity;
        m_value[axis] = MoveTowards(m_value[axis], goal[axis], rate * deltaTime);
    }
    // The raw value is the goal itself and jumps at once, while the smoothed one trails behind.
    // Both are written each frame because the adapter's axes keep their last value.
    MobileInputAdapter::SetHorizontal(m_value.x, goal.x);
    MobileInputAdapter::SetVertical(m_value.y, goal.y);
}

}
