/*
 * Decides, as the player's jump is about to begin, whether it becomes a dive. The trigger events
 * keep m_isPlayerTouching current, and the handler added in OnStart reads it when the jump is
 * announced. The player must exist by OnStart, or the anchor hears of no jump.
 */
#include "game/world/objects/PlatformDiveAnchor.h"

#include "engine/physics/CharacterMover.h"
#include "game/player/root/PlayerController.h"
#include "game/world/objects/WaterVolume.h"

namespace Velmorian {
namespace {

constexpr float DIVE_LENGTH = 2.0f;
constexpr float CLEARANCE = 1.2f;

}

void PlatformDiveAnchor::Describe(Type<PlatformDiveAnchor>& type) {
    type.Field("waterVolume", &PlatformDiveAnchor::m_waterVolume);
    type.Field("headingThreshold", &PlatformDiveAnchor::m_headingThreshold);
}

void PlatformDiveAnchor::OnStart() {
    if (PlayerController* player = PlayerController::GetInstance())
        player->JumpWillBegin.Add(this, &PlatformDiveAnchor::HandlePlayerWillJump);
}

void PlatformDiveAnchor::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) m_isPlayerTouching = true;
}

void PlatformDiveAnchor::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Player")) m_isPlayerTouching = false;
}

void PlatformDiveAnchor::HandlePlayerWillJump() {
    PlayerController& player = PlayerController::Required();
    const GameObject& body = player.Owner();
    // Between forwards of length one, a threshold of 0.7 allows a turn of about 45 degrees.
    if (!m_isPlayerTouching || Dot(Owner().Forward(), body.Forward()) < m_headingThreshold) return;
    // The player's place is taken at the anchor's height, so his own height plays no part in the
    // test.
    const Vec3 stand(body.Position().x, Owner().Position().y, body.Position().z);
    if (GetComponent<Collider>()->WorldBounds().Contains(stand) && WillPlayerHitWater()) player.OnAcknowledgeJumpDive();
}

bool PlatformDiveAnchor::WillPlayerHitWater() const {
    const GameObject& body = *PlayerController::GetGameObject();
    const CharacterMover& mover = *body.GetComponent<CharacterMover>();
    // The radius is widened by a fifth, 0.3 to 0.36, so a landing that would barely fit is
    // refused.
    return m_waterVolume->SampleWater(body.TransformPoint(FORWARD * DIVE_LENGTH), mover.Center(), mover.Height(),
                                      mover.Radius() * CLEARANCE);
}

}
