#pragma once

#include "game/combat/projectiles/ProjectileController.h"

namespace Velmorian {

/// A flying shot that only reports what it meets; its skill decides what that does.
class SkillProjectileController final : public ProjectileController {
public:
    static void Describe(Type<SkillProjectileController>& type);

    /// Carries the struck character's root, or the object run into. The shooter is passed through.
    Event<SkillProjectileController&, GameObject&> Collided;
    /// Both are raised when the shot returns to its pool, if the template wires them.
    Event<SkillProjectileController&> Expired;
    Event<SkillProjectileController&> Destroyed;

    Character* GetAttacker() const { return Attacker(); }

    void OnExpired() override;
    void RaiseExpiredEvent() { Expired(*this); }
    /// Destroys the object half a second from now.
    void Destroy();

    void OnTriggerEnter(Collider& other) override;

private:
    WiredEvent<> m_onCollided;
};

}
