/*
 * Drives a popup through opening, open, closing and closed. PushNotification starts the cycle from
 * any state, OnUpdate advances it by at most one state a frame, and ForceClose ends it by
 * switching the root off.
 */
#include "game/ui/hud/NotificationPopup.h"

#include "engine/ui/Text.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {
namespace {

constexpr float SNAP_DISTANCE = 0.05f;

}

void NotificationPopup::Describe(Type<NotificationPopup>& type) {
    type.Field("root", &NotificationPopup::m_root);
    type.Field("popup", &NotificationPopup::m_popup);
    type.Field("text", &NotificationPopup::m_text);
    type.Field("showTime", &NotificationPopup::m_showTime);
    type.Field("scaleUpTime", &NotificationPopup::m_scaleUpTime);
    type.Field("scaleDownTime", &NotificationPopup::m_scaleDownTime);
}

void NotificationPopup::PushNotification(std::string_view message) {
    if (!m_canOpen) return;
    m_root->SetActive(true);
    m_popup->SetLocalScale({0.0f, 0.0f, 1.0f});
    m_text->SetText(message);
    m_openTime = TimeManager::Time();
    m_state = State::Opening;
}

// Closing may interrupt the opening; it then shrinks from the scale reached so far.
void NotificationPopup::Close() {
    if (m_state != State::Closed) m_state = State::Closing;
}

void NotificationPopup::ForceClose() {
    if (std::exchange(m_state, State::Closed) != State::Closed) m_root->SetActive(false);
}

void NotificationPopup::OnUpdate() {
    if (m_state == State::Opening && ScaleTowards(1.0f, m_scaleUpTime))
        m_state = State::Open;
    else if (m_state == State::Open && TimeManager::Time() >= m_openTime + m_showTime)
        Close();
    else if (m_state == State::Closing && ScaleTowards(0.0f, m_scaleDownTime))
        ForceClose();
}

// Each axis has its own duration for a full change of 1: at 0.1 seconds, a frame of 0.02 moves it
// by 0.2. A duration of 0 or less arrives at once. Snapping assigns the goal itself, which makes
// the exact comparison at the end reliable.
bool NotificationPopup::ScaleTowards(float goal, Vec2 seconds) {
    Vec3 scale = m_popup->LocalScale();
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        scale[axis] =
            seconds[axis] > 0.0f ? MoveTowards(scale[axis], goal, TimeManager::DeltaTime() / seconds[axis]) : goal;
        if (std::abs(scale[axis] - goal) <= SNAP_DISTANCE) scale[axis] = goal;
    }
    m_popup->SetLocalScale(scale);
    return scale.x == goal && scale.y == goal;
}

}
