/*
 * Flies straight until it strikes something or its lifespan runs out, and raises Expired in both
 * cases. OnRelease sets the time of expiry, and OnPooledInstanceRestored clears it for the next
 * use.
 */
#include "game/combat/skills/mage/SkyOnFireProjectile.h"

#include "game/combat/hits/CharacterHitbox.h"
#include "game/core/characters/Character.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

void SkyOnFireProjectile::Describe(Type<SkyOnFireProjectile>& type) {
    type.Field("relativeDirection", &SkyOnFireProjectile::m_relativeDirection);
    type.Field("speed", &SkyOnFireProjectile::m_speed);
    type.Field("lifespan", &SkyOnFireProjectile::m_lifespan);
    type.Field("onReleased", &SkyOnFireProjectile::m_onReleased);
    type.Field("onPooledInstanceCreated", &SkyOnFireProjectile::m_onPooledInstanceCreated);
    type.Field("onPooledInstanceRestored", &SkyOnFireProjectile::m_onPooledInstanceRestored);
    type.Field("onPooledInstanceFreed", &SkyOnFireProjectile::m_onPooledInstanceFreed);
    type.Message("OnRelease", &SkyOnFireProjectile::OnRelease);
}

void SkyOnFireProjectile::SetAttacker(Character* attacker) {
    m_attacker = attacker;
}

void SkyOnFireProjectile::OnRelease() {
    // Released at time 10 with a lifespan of 3, it expires in the first update at or after 13.
    m_expiryTime = TimeManager::Time() + m_lifespan;
    m_onReleased();
}

void SkyOnFireProjectile::OnPooledInstanceRestored() {
    // SetAttacker must therefore be called after the restore, not before it.
    m_attacker = nullptr;
    // Keeps a restored meteor from expiring on its previous flight's time before OnRelease is
    // called.
    m_expiryTime = INFINITE;
    Owner().SetActive(true);
    m_onPooledInstanceRestored();
}

void SkyOnFireProjectile::OnPooledInstanceFreed() {
    Owner().SetActive(false);
    m_onPooledInstanceFreed();
}

void SkyOnFireProjectile::OnTriggerEnter(Collider& other) {
    GameObject* struck = CharacterHitbox::StruckObject(other, m_attacker);
    // Null means there is nothing to strike, and the meteor flies on.
    if (!struck) return;
    // Comes before the expiry, so that listeners hear of the hit while the meteor is still in use.
    Collided(*this, *struck);
    RaiseExpiredEvent();
}

void SkyOnFireProjectile::OnUpdate() {
    // The direction is relative to the object, so turning the object turns the flight.
    Owner().SetPosition(Owner().Position() +
                        Owner().TransformDirection(m_relativeDirection) * m_speed * TimeManager::DeltaTime());
    if (TimeManager::Time() >= m_expiryTime) RaiseExpiredEvent();
}

}
