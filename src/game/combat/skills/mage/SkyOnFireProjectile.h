#pragma once

#include "game/Common.h"
#include "game/core/pools/Pool.h"

namespace Velmorian {

class Character;

/// A meteor that needs no other component to fly, strike once and return to a Pool of its own kind.
class SkyOnFireProjectile final : public Component, public IPoolable<SkyOnFireProjectile> {
public:
    static void Describe(Type<SkyOnFireProjectile>& type);

    /// Carries the struck character's root, or the object run into. The caster is passed through.
    Event<SkyOnFireProjectile&, GameObject&> Collided;

    void SetAttacker(Character* attacker);
    /// Starts the lifespan.
    void OnRelease();
    void RaiseExpiredEvent() { Expired(*this); }

    void OnPooledInstanceCreated() override { m_onPooledInstanceCreated(); }
    void OnPooledInstanceRestored() override;
    void OnPooledInstanceFreed() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnUpdate() override;
    void OnDestroy() override { RaiseExpiredEvent(); }

    Vec3 m_relativeDirection;
    float m_speed = 0.0f;
    float m_lifespan = 0.0f;
    WiredEvent<> m_onReleased;
    WiredEvent<> m_onPooledInstanceCreated;
    WiredEvent<> m_onPooledInstanceRestored;
    WiredEvent<> m_onPooledInstanceFreed;

    Ref<Character> m_attacker;
    float m_expiryTime = INFINITE;
};

}
