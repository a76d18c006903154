/*
 * Slides characters off one another with velocities that die down. Each mover has at most one
 * entry in the list; Push adds or replaces it, and OnUpdate drops spent entries, then weakens and
 * applies the rest.
 */
#include "game/player/feedback/PushCharacterController.h"

#include "engine/physics/CharacterMover.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

namespace {

// Compared with a squared length, so a push ends at a speed of about 0.32.
constexpr float SPENT_FORCE_SQUARED = 0.1f;

}

void PushCharacterController::Describe(Type<PushCharacterController>& type) {
    type.Field("pushForce", &PushCharacterController::m_pushForce);
    type.Field("forceReductionSpeed", &PushCharacterController::m_forceReductionSpeed);
    type.Field("maxOffset", &PushCharacterController::m_maxOffset);
}

bool PushCharacterController::IsStoodOnFrom(float height) const {
    const auto* body = GetComponent<CharacterMover>();
    // With the head at 2 and an offset of 0.3, feet at 1.8 count as on top and feet at 1.6 do not.
    return body && height - (Owner().Position().y + body->Height()) > -m_maxOffset;
}

void PushCharacterController::OnWasJumpedOn(CharacterMover& other) {
    // The sign turns the push round when the two face opposite ways, so the other character is
    // shoved towards its own left in both cases.
    const float facing = Sign(Dot(Owner().Forward(), other.Owner().Forward()));
    Push(other, -Owner().Right() * (facing * m_pushForce));
}

void PushCharacterController::Push(CharacterMover& mover, Vec3 force) {
    for (Shove& shove : m_shoves) {
        if (shove.mover != &mover) continue;
        shove.force = force;
        return;
    }
    m_shoves.push_back({mover, force});
}

void PushCharacterController::OnUpdate() {
    // Entries whose mover is gone must leave before the loop, which uses the mover unchecked.
    std::erase_if(m_shoves,
                  [](const Shove& shove) { return !shove.mover || LengthSquared(shove.force) <= SPENT_FORCE_SQUARED; });
    const float deltaTime = TimeManager::DeltaTime();
    // By index, as a move can report a contact that comes back here as another push.
    for (std::size_t i = 0; i < m_shoves.size(); ++i) {
        // A copy, since a push added during the move can make the vector reallocate. The weaker
        // force is stored before the move for a like reason: stored afterwards, it would overwrite
        // a new push on the same mover.
        const Shove shove = m_shoves[i];
        m_shoves[i].force = MoveTowards(shove.force, Vec3(0.0f), m_forceReductionSpeed * deltaTime);
        shove.mover->Move(shove.force * deltaTime);
    }
}

}
