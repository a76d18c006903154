#pragma once

#include "game/combat/hits/IAttackStatus.h"

namespace Velmorian {

/// Flies its object in a straight line whenever that is active. Its trigger is on from firing to expiry.
class ProjectileController : public Component, public IProjectileController {
public:
    static void Describe(Type<ProjectileController>& type);

    Character* Attacker() const override { return m_attacker; }
    void SetAttacker(Character* attacker) override;

    void OnFired() { SetReleased(true); }
    void OnRestored() {}
    virtual void OnExpired();

protected:
    void OnCreate() override { SetReleased(false); }
    void OnUpdate() override;
    bool HasBeenReleased() const { return m_hasBeenReleased; }

private:
    void SetReleased(bool released);

    Vec3 m_direction = FORWARD;  ///< In the projectile's own frame.
    float m_speed = 1.0f;

    Ref<Character> m_attacker;
    bool m_hasBeenReleased = false;
};

/// Stays in the archer's hand until it is fired.
class ArrowController : public ProjectileController {
    void OnUpdate() override;
};

/// A spell is held and released just as an arrow is.
class MagicProjectileController final : public ArrowController {};

}
