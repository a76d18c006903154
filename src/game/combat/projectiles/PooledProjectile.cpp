/*
 * Carries a shot through its cycle of being restored, fired, expired and freed. Being fired starts
 * the lifespan clock, and m_hasExpired lets Expired be raised once in each cycle.
 */
#include "game/combat/projectiles/PooledProjectile.h"

#include "game/core/time/TimeManager.h"

namespace Velmorian {

void PooledProjectile::Describe(Type<PooledProjectile>& type) {
    type.Field("autoExpire", &PooledProjectile::m_autoExpire);
    type.Field("instantFire", &PooledProjectile::m_instantFire);
    type.Field("lifespan", &PooledProjectile::m_lifespan);
    type.Field("onFired", &PooledProjectile::m_onFired);
    type.Field("onPooledInstanceRestored", &PooledProjectile::m_onPooledInstanceRestored);
    type.Field("onPooledInstanceFreed", &PooledProjectile::m_onPooledInstanceFreed);
    type.Message("Expire", &PooledProjectile::Expire);
}

void PooledProjectile::OnFired() {
    m_onFired();
    m_hasBeenFired = true;
    if (m_autoExpire && m_instantFire) Expire();
}

void PooledProjectile::Expire() {
    // The flag is set before the event is raised, so a listener that calls Expire again does
    // nothing.
    if (!std::exchange(m_hasExpired, true)) Expired(*this);
}

void PooledProjectile::OnPooledInstanceRestored() {
    m_onPooledInstanceRestored();
    m_elapsedLifespan = 0.0f;
    m_hasBeenFired = false;
    m_hasExpired = false;
    Owner().SetActive(true);
}

void PooledProjectile::OnPooledInstanceFreed() {
    // Keeps OnDestroy from raising Expired for a shot that is already back in the pool.
    m_hasExpired = true;
    m_onPooledInstanceFreed();
    Owner().SetActive(false);
}

void PooledProjectile::OnUpdate() {
    if (!m_hasBeenFired || !m_autoExpire) return;
    m_elapsedLifespan += TimeManager::DeltaTime();
    // A lifespan of 0.5 at frames of 0.2 ends on the third update, at 0.6.
    if (m_elapsedLifespan >= m_lifespan) Expire();
}

void PooledProjectile::OnDestroy() {
    Expire();
}

}
