#pragma once

#include "game/combat/projectiles/SkillBulletController.h"
#include "game/combat/skills/PlayerSkill.h"

namespace Velmorian {

class ProjectileStatus;
class SkillProjectileController;

/// Puts a shot of its own in place of the class's for the length of its animation. It watches the shot that is fired,
/// acts on its first report, and expires then or when the shot ends.
class ShotSkill : public PlayerSkill {
public:
    static void Describe(Type<ShotSkill>& type);

    void OnAnimationStart() override;
    void OnAnimationEnd() override;

protected:
    void CreateHolders() override;
    void OnExpired() override { Unwatch(); }

    /// Subscribes to the shot, or gives up with ReportMissing.
    virtual void Watch(GameObject& projectile) = 0;
    /// Ends the subscriptions, if there are any.
    virtual void Unwatch() = 0;
    /// Logs that the shot lacks the component.
    virtual void ReportMissing(std::string_view component) const;
    void PlayImpact(Vec3 position) const { PlayAt(m_impactEffect, position); }

    /// The shot's component of that class. Without one the cast is over.
    template <class Part>
    Part* Require(GameObject& projectile) {
        Part* part = projectile.GetComponent<Part>();
        if (!part) {
            ReportMissing(TypeOf<Part>().name);
            Expire();
        }
        return part;
    }

private:
    void HandleProjectileFiredEvent(GameObject& projectile);

    Ref<GameObject> m_attackPrefab;
    Ref<GameObject> m_impactEffectPrefab;

    Ref<CombatProjectile> m_skillProjectile;
    Ref<CombatVisualEffect> m_impactEffect;
};

/// Fires a SkillProjectileController, and deals the damage itself.
class ProjectileSkill : public ShotSkill {
protected:
    void Watch(GameObject& projectile) override;
    bool IsUnderWay() const override { return m_projectileController != nullptr; }
    /// May be none.
    SkillProjectileController* WatchedShot() const { return m_projectileController; }
    /// `enemy` is none when the shot has met anything else.
    virtual void OnImpact(Character* enemy, Vec3 position) = 0;

private:
    void Unwatch() override;
    void HandleProjectileCollisionEvent(SkillProjectileController& sender, GameObject& other);

    Ref<SkillProjectileController> m_projectileController;
};

/// A projectile that bursts in flame on whatever it meets.
class FireProjectileSkill : public ProjectileSkill {
public:
    static void Describe(Type<FireProjectileSkill>& type);

protected:
    /// After the damage.
    virtual void Afflict(Character& /*enemy*/) {}

private:
    void OnImpact(Character* enemy, Vec3 position) override;

    int m_damage = 0;
};

/// Fires an ordinary arrow, which deals its own damage; all of the caster's damage is raised while it flies.
class ArrowSkill : public ShotSkill {
public:
    static void Describe(Type<ArrowSkill>& type);

protected:
    /// After the arrow has hit.
    virtual void OnImpact(Character& struck) = 0;

private:
    bool IsUnderWay() const override { return m_projectileStatus != nullptr; }
    void Watch(GameObject& projectile) override;
    void Unwatch() override;
    void HandleProjectileCollisionEvent(ProjectileStatus& sender, Character& struck);

    int m_damageMultiplier = 0;  ///< Percent added.
    Ref<ProjectileStatus> m_projectileStatus;
};

/// Fires a SkillBulletController, which reports at once. A subclass overrides the report that its bullet makes.
class BulletSkill : public ShotSkill {
public:
    static void Describe(Type<BulletSkill>& type);

protected:
    using HitInfo = SkillBulletController::HitInfo;

    virtual void OnImpact(const HitInfo& /*hit*/) {}
    virtual void OnPierce(std::span<const HitInfo> /*hits*/) {}

    int m_damage = 0;

private:
    bool IsUnderWay() const override { return m_bullet != nullptr; }
    void Watch(GameObject& projectile) override;
    void Unwatch() override;

    Ref<SkillBulletController> m_bullet;
};

}
