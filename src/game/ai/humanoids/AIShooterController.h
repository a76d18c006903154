#pragma once

#include <optional>

#include "game/ai/frame/AIController.h"

namespace Velmorian {

class AIShooterCombatModule;
class CombatProjectile;
class PooledProjectile;

/// What the controllers of fighters at range share: a shot that may be held in hand, shots fired at the end of the
/// frame of their animation event at the opponent's hit marker with a spread that grows with the distance, and the
/// strength of the upper body's aim, which the combat module is handed on the first frame (its initialisation, which
/// comes earlier, clears it). Dead, it takes no more shots into its hand, and gives back the one it held.
class AIShooterController : public AIController {
public:
    static void Describe(Type<AIShooterController>& type);

    bool IsDead() const { return m_isDead; }
    bool IsProjectileVisible() const override { return m_projectileInstance; }

    void OnCancelProjectile() override;
    void OnHideProjectile() override;
    void OnShowProjectile() override;
    void OnDead() override;

    /// The opponent's hit marker, or its root, moved at random across it by the accuracy at the opponent's distance.
    /// None without a combat module or an opponent.
    std::optional<Vec3> AimPoint() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

    AIShooterCombatModule* ShooterModule() const;
    /// Takes a shot from the pool into the socket, unless the hand is full, the fighter dead or the pool none.
    void TakeIntoHand(CombatProjectile* pool, const WeaponSocket& socket);
    /// Looses what the hand holds from where it is. False with an empty hand.
    bool FireHeldProjectile(const std::optional<Vec3>& destination);
    /// A new shot from the socket's point, or from the fighter without that socket.
    void FireFreshProjectile(CombatProjectile* pool, const WeaponSocket& socket,
                             const std::optional<Vec3>& destination) const;
    /// Without an aim point the shot keeps the way it faces.
    virtual void Shoot(const std::optional<Vec3>& destination) = 0;
    /// The pools that this controller made, which go with it.
    virtual void DestroyPools() = 0;

private:
    void OnFireProjectile() { StartRoutine(OnFireProjectileInternal()); }
    Routine OnFireProjectileInternal();

    /// Radius of the spread, over the distance to the opponent.
    Curve m_accuracy;
    /// Of the upper body's aim, over the distance to the opponent.
    Curve m_aimStrengthByDistance;

    Ref<PooledProjectile> m_projectileInstance;
    bool m_isDead = false;
};

}
