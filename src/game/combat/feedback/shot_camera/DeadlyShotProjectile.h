#pragma once

#include "game/combat/feedback/shot_camera/ShotCameraDriver.h"

namespace Velmorian {

class SkillProjectileController;

/// Films the SkillProjectileController beside it on its way to an enemy of its shooter.
class DeadlyShotProjectile final : public ShotCameraDriver {
public:
    static void Describe(Type<DeadlyShotProjectile>& type);

    /// In percent.
    void SetSlowMotionChance(int chance) { m_slowMotionChance = chance; }

    /// For the skill to call, after it has subscribed to the shot itself.
    void OnFired();
    void OnRestored() { m_slowMotionChance = 0; }
    void OnExpired();

private:
    AS_IBulletHiter* FindTarget(const Collider& collider) const override;
    AS_IBulletHiter* EnemyOn(const GameObject* root) const;
    void OnBulletHit(SkillProjectileController& sender, GameObject& other);

    int m_slowMotionChance = 0;
    Ref<SkillProjectileController> m_projectileController;
};

}
