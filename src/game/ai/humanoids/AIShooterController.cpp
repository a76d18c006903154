/*
 * Carries a shot from its animation event to its release. OnFireProjectile starts a routine that
 * waits for the end of the frame, works out AimPoint and hands it to the subclass's Shoot, which
 * can fire the held shot or a fresh one. m_projectileInstance stands for the hand: TakeIntoHand
 * fills it, firing and cancelling empty it, and hiding or showing leaves the shot in it.
 */
#include "game/ai/humanoids/AIShooterController.h"

#include "engine/ai/AIRig.h"
#include "engine/math/Random.h"
#include "game/ai/humanoids/AIShooterCombatModule.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/core/characters/Character.h"
#include "game/core/items/WeaponSocket.h"

namespace Velmorian {

void AIShooterController::Describe(Type<AIShooterController>& type) {
    type.Base<AIController>();
    type.Field("accuracy", &AIShooterController::m_accuracy);
    type.Field("aimStrengthByDistance", &AIShooterController::m_aimStrengthByDistance);
    type.Message("OnFireProjectile", &AIShooterController::OnFireProjectile);
}

void AIShooterController::OnStart() {
    if (AIShooterCombatModule* module = ShooterModule()) module->SetAimStrengthByDistance(m_aimStrengthByDistance);
}

void AIShooterController::OnDestroy() {
    DestroyPools();
}

AIShooterCombatModule* AIShooterController::ShooterModule() const {
    return dynamic_cast<AIShooterCombatModule*>(CombatModule());
}

std::optional<Vec3> AIShooterController::AimPoint() const {
    const AIShooterCombatModule* module = ShooterModule();
    const GameObject* opponent = module ? module->Opponent() : nullptr;
    if (!opponent) return std::nullopt;
    const GameObject* marker = opponent->Find("hit_marker");
    const GameObject& reference = marker ? *marker : *opponent;
    const Vec3 spread = Random::InsideUnitSphere();
    // Dropping z keeps the offset in the marker's own x-y plane, so the point never moves along
    // the marker's z axis. With an accuracy of 0.5, a spread of (0.6, -0.2, 0.5) becomes (0.3,
    // -0.1, 0) in that frame.
    const Vec3 across = reference.TransformDirection({spread.x, spread.y, 0.0f});
    return reference.Position() + across * m_accuracy.Evaluate(module->DistanceToOpponent());
}

void AIShooterController::TakeIntoHand(CombatProjectile* pool, const WeaponSocket& socket) {
    if (m_projectileInstance || m_isDead || !pool) return;
    m_projectileInstance = pool->Spawn();
    if (m_projectileInstance) socket.Attach(m_projectileInstance->Owner(), FindWeaponSocket(socket.name));
}

bool AIShooterController::FireHeldProjectile(const std::optional<Vec3>& destination) {
    // The hand is emptied before the shot goes, so a second event finds nothing to fire and
    // OnCancelProjectile cannot expire a shot already in flight.
    PooledProjectile* projectile = std::exchange(m_projectileInstance, nullptr);
    if (!projectile) return false;
    CombatProjectile::Fire(*projectile, GetCharacter(), {}, {}, destination);
    return true;
}

void AIShooterController::FireFreshProjectile(CombatProjectile* pool, const WeaponSocket& socket,
                                              const std::optional<Vec3>& destination) const {
    if (!pool) return;
    const GameObject* point = FindWeaponSocket(socket.name);
    // The offset is given in the socket point's frame and must be turned with it; added as it is,
    // the origin would not follow the weapon round. The fallback position uses no offset.
    const Vec3 origin = point ? point->Position() + point->Rotation() * socket.positionOffset : Owner().Position();
    pool->SpawnAndFire(GetCharacter(), origin, {}, destination);
}

Routine AIShooterController::OnFireProjectileInternal() {
    // The aim point is taken after the wait, so the opponent's position is the one at the end of
    // the frame, not the one at the event.
    co_await EndOfFrame();
    Shoot(AimPoint());
}

void AIShooterController::OnCancelProjectile() {
    if (PooledProjectile* projectile = std::exchange(m_projectileInstance, nullptr)) projectile->Expire();
}

void AIShooterController::OnHideProjectile() {
    if (m_projectileInstance) m_projectileInstance->Owner().SetActive(false);
}

void AIShooterController::OnShowProjectile() {
    if (m_projectileInstance) m_projectileInstance->Owner().SetActive(true);
}

void AIShooterController::OnDead() {
    // Set before the hand is emptied, so that TakeIntoHand refuses from here on and the hand stays
    // empty.
    m_isDead = true;
    OnCancelProjectile();
    AIController::OnDead();
}

}
