#pragma once

#include "game/Common.h"
#include "game/core/pools/Pool.h"

namespace Velmorian {

/// One shot of a CombatProjectile. Its template wires these moments to the shot's mover and attack status.
class PooledProjectile final : public Component, public IPoolable<PooledProjectile> {
public:
    static void Describe(Type<PooledProjectile>& type);

    /// Whether the lifespan counts.
    bool AutoExpire() const { return m_autoExpire; }
    void SetAutoExpire(bool autoExpire) { m_autoExpire = autoExpire; }

    void OnFired();
    /// Returns the shot to its pool, fired or not. Does nothing when it is there already.
    void Expire();

    void OnPooledInstanceCreated() override {}
    void OnPooledInstanceRestored() override;
    void OnPooledInstanceFreed() override;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    bool m_autoExpire = true;
    bool m_instantFire = false;  ///< Expires in the call that fires it.
    float m_lifespan = 0.0f;
    WiredEvent<> m_onFired;
    WiredEvent<> m_onPooledInstanceRestored;
    WiredEvent<> m_onPooledInstanceFreed;

    float m_elapsedLifespan = 0.0f;
    bool m_hasBeenFired = false;
    bool m_hasExpired = false;
};

}
