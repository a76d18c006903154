/*
 * Tracks whether a swimmer is placed to climb out and tells the player when that changes. Trigger
 * events record the touch, and OnUpdate joins it with height and heading, which can change without
 * a trigger event. OnMountBegin and OnMountEnd bracket a climb, during which the collider is off.
 */
#include "game/world/objects/PlatformMountAnchor.h"

#include "engine/physics/Collider.h"
#include "game/core/classes/PlayerClass.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void PlatformMountAnchor::Describe(Type<PlatformMountAnchor>& type) {
    type.Field("grabEdgeOffset", &PlatformMountAnchor::m_grabEdgeOffset);
    type.Field("headingThreshold", &PlatformMountAnchor::m_headingThreshold);
    type.Field("desiredHeightOffsetForMale", &PlatformMountAnchor::m_desiredHeightOffsetForMale);
    type.Field("desiredHeightOffsetForFemale", &PlatformMountAnchor::m_desiredHeightOffsetForFemale);
}

Vec3 PlatformMountAnchor::GrabEdge() const {
    return Owner().TransformPoint(m_grabEdgeOffset + GetComponent<Collider>()->Center());
}

void PlatformMountAnchor::OnMountBegin() {
    // With both flags cleared here, OnUpdate sees no change and does not report an end of touch in
    // mid-climb; OnMountEnd reports it.
    m_isPlayerTouching = false;
    m_isPlayerReadyToMount = false;
    GetComponent<Collider>()->SetEnabled(false);
}

void PlatformMountAnchor::OnMountEnd() {
    GetComponent<Collider>()->SetEnabled(true);
    if (PlayerController* player = PlayerController::GetInstance()) player->OnEndTouchPlatformMountAnchor(*this);
}

void PlatformMountAnchor::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) m_isPlayerTouching = true;
}

void PlatformMountAnchor::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Player")) m_isPlayerTouching = false;
}

void PlatformMountAnchor::OnUpdate() {
    PlayerController* player = PlayerController::GetInstance();
    if (!player) return;
    const bool isReady = m_isPlayerTouching && IsInPlace(*player);
    // The exchange stores the new state and yields the old one, so the player is told once per
    // change, not every frame.
    if (isReady == std::exchange(m_isPlayerReadyToMount, isReady)) return;
    if (isReady)
        player->OnBeginTouchPlatformMountAnchor(*this);
    else
        player->OnEndTouchPlatformMountAnchor(*this);
}

bool PlatformMountAnchor::IsInPlace(const PlayerController& player) const {
    const bool isMale = player.CurrentClass()->Gender() == PlayerGender::Male;
    const auto [least, most] = isMale ? m_desiredHeightOffsetForMale : m_desiredHeightOffsetForFemale;
    const float anchor = Owner().Position().y;
    const float height = player.Owner().Position().y;
    // With a range of 0.5 to 1.0 and an anchor at height 10, the root must lie from 9.0 to 9.5,
    // ends included.
    return height >= anchor - most && height <= anchor - least &&
           Dot(Owner().Forward(), player.Owner().Forward()) >= m_headingThreshold;
}

}
