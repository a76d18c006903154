#pragma once

#include "game/combat/feedback/shot_camera/ShotCameraDriver.h"

namespace Velmorian {

class Character;
class ProjectileStatus;

/// Films the ordinary arrow beside it on its way from the player to something tagged "Enemy".
class AS_Bullet final : public ShotCameraDriver {
public:
    static void Describe(Type<AS_Bullet>& type);

    void OnRelease();
    void OnSetShooterTag(Name tag) { m_shooterTag = tag; }

private:
    /// A pooled arrow's flight ends when it is switched off, not when it is destroyed.
    void OnDisable() override;
    AS_IBulletHiter* FindTarget(const Collider& collider) const override;
    bool Qualifies(const GameObject& struck) const { return struck.HasTag("Enemy") && m_shooterTag == Name("Player"); }
    void OnBulletHit(ProjectileStatus& sender, Character& character);

    Name m_shooterTag = "Player";
    int m_chance = 1;
};

}
