/*
 * Moves its object along a fixed local direction and switches the collider together with the
 * released state. The base class flies whether released or not, while ArrowController waits for
 * the release.
 */
#include "game/combat/projectiles/ProjectileController.h"

#include "engine/physics/Collider.h"
#include "game/core/characters/Character.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

void ProjectileController::Describe(Type<ProjectileController>& type) {
    type.Field("direction", &ProjectileController::m_direction);
    type.Field("speed", &ProjectileController::m_speed);
    type.Message("OnFired", &ProjectileController::OnFired);
    type.Message("OnRestored", &ProjectileController::OnRestored);
    // Bound to a virtual method, so a derived class's override is what runs.
    type.Message("OnExpired", &ProjectileController::OnExpired);
}

void ProjectileController::SetAttacker(Character* attacker) {
    m_attacker = attacker;
}

void ProjectileController::OnExpired() {
    SetReleased(false);
    m_attacker = nullptr;
}

void ProjectileController::OnUpdate() {
    // The direction turns with the object, so facing the shot elsewhere steers it. At speed 20, a
    // frame of 0.05 moves it 1 unit if the direction has unit length.
    Owner().SetPosition(Owner().Position() +
                        Owner().TransformDirection(m_direction) * m_speed * TimeManager::DeltaTime());
}

void ProjectileController::SetReleased(bool released) {
    m_hasBeenReleased = released;
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(released);
}

void ArrowController::OnUpdate() {
    if (HasBeenReleased()) ProjectileController::OnUpdate();
}

}
