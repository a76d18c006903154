/*
 * Lends the player's class a projectile for the length of the cast animation and turns what the
 * fired shot reports into impacts. OnAnimationStart subscribes to ProjectileFired, and a fired
 * shot then goes to Watch. The three kinds of shot differ in the component they require and the
 * events they listen to. A hit calls OnImpact or OnPierce and then Expire, and OnExpired ends the
 * subscriptions through Unwatch.
 */
#include "game/combat/skills/ShotSkill.h"

#include "game/combat/feedback/CameraShakes.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/projectiles/ProjectileStatus.h"
#include "game/combat/projectiles/SkillProjectileController.h"
#include "game/core/classes/PlayerClass.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void ShotSkill::Describe(Type<ShotSkill>& type) {
    type.Field("attackPrefab", &ShotSkill::m_attackPrefab);
    type.Field("impactEffectPrefab", &ShotSkill::m_impactEffectPrefab);
}

void ShotSkill::OnAnimationStart() {
    // Without a projectile the override is set to null and nothing is subscribed, so the skill
    // watches no shot.
    CasterClass().overrideProjectile = m_skillProjectile;
    if (m_skillProjectile) Player().ProjectileFired.Add(this, &ShotSkill::HandleProjectileFiredEvent);
}

void ShotSkill::OnAnimationEnd() {
    if (HasCaster()) {
        CasterClass().overrideProjectile = nullptr;
        Player().ProjectileFired.RemoveAll(this);
    }
    // The base class is told even when the caster is already gone.
    PlayerSkill::OnAnimationEnd();
}

void ShotSkill::CreateHolders() {
    m_impactEffect = MakeEffect(m_impactEffectPrefab);
    m_skillProjectile = MakeProjectile(m_attackPrefab);
}

void ShotSkill::ReportMissing(std::string_view component) const {
    Log::Error(this, "Projectile fired by {} skill needs a {} component", ClassName(), component);
}

void ShotSkill::HandleProjectileFiredEvent(GameObject& projectile) {
    // Only one shot is followed at a time: a second one in the same animation replaces the first,
    // whose hit then no longer reaches the skill.
    Unwatch();
    Watch(projectile);
}

void ProjectileSkill::Watch(GameObject& projectile) {
    m_projectileController = Require<SkillProjectileController>(projectile);
    // Require has already logged the lack and expired the cast, so there is nothing left to do.
    if (!m_projectileController) return;
    m_projectileController->Collided.Add(this, &ProjectileSkill::HandleProjectileCollisionEvent);
    m_projectileController->Expired.Add(this, &SkillInstance::ExpireSkill);
}

void ProjectileSkill::Unwatch() {
    SkillProjectileController* shot = std::exchange(m_projectileController, nullptr);
    if (!shot) return;
    shot->Collided.RemoveAll(this);
    shot->Expired.RemoveAll(this);
}

void ProjectileSkill::HandleProjectileCollisionEvent(SkillProjectileController& sender, GameObject& other) {
    // The impact comes before Expire, while WatchedShot still gives the shot.
    OnImpact(EnemyOn(&other), sender.Owner().Position());
    Expire();
}

void FireProjectileSkill::Describe(Type<FireProjectileSkill>& type) {
    type.Base<ShotSkill>();
    type.Field("damage", &FireProjectileSkill::m_damage);
}

void FireProjectileSkill::OnImpact(Character* enemy, Vec3 position) {
    if (enemy) {
        DoDamageToCharacter(*enemy, ElementalDamage::Fire, m_damage);
        Afflict(*enemy);
        OfferTarget(*enemy);
    }
    // The burst and the shake come on any impact, a wall included.
    PlayImpact(position);
    ShakeCamera(Shake::GroundShake);
}

void ArrowSkill::Describe(Type<ArrowSkill>& type) {
    type.Base<ShotSkill>();
    type.Field("damageMultiplier", &ArrowSkill::m_damageMultiplier);
}

void ArrowSkill::Watch(GameObject& projectile) {
    m_projectileStatus = Require<ProjectileStatus>(projectile);
    if (!m_projectileStatus) return;
    // Begun only once the arrow is known to be watchable, because it is the arrow's events that
    // lead to Unwatch and so end the boost.
    BeginDamageBoost(m_damageMultiplier);
    m_projectileStatus->Collided.Add(this, &ArrowSkill::HandleProjectileCollisionEvent);
    m_projectileStatus->Destroyed.Add(this, &SkillInstance::ExpireSkill);
}

void ArrowSkill::Unwatch() {
    // Stands before the test for the arrow, so the boost ends even when there is no arrow to
    // unsubscribe from.
    EndDamageBoost();
    ProjectileStatus* arrow = std::exchange(m_projectileStatus, nullptr);
    if (!arrow) return;
    arrow->Collided.RemoveAll(this);
    arrow->Destroyed.RemoveAll(this);
}

void ArrowSkill::HandleProjectileCollisionEvent(ProjectileStatus&, Character& struck) {
    OnImpact(struck);
    Expire();
}

void BulletSkill::Describe(Type<BulletSkill>& type) {
    type.Base<ShotSkill>();
    type.Field("damage", &BulletSkill::m_damage);
}

void BulletSkill::Watch(GameObject& projectile) {
    m_bullet = Require<SkillBulletController>(projectile);
    if (!m_bullet) return;
    m_bullet->Collided.Add(this, [this](SkillBulletController&, const HitInfo& hit) {
        OnImpact(hit);
        Expire();
    });
    m_bullet->CollidedAll.Add(this, [this](SkillBulletController&, std::span<const HitInfo> hits) {
        OnPierce(hits);
        Expire();
    });
    m_bullet->Destroyed.Add(this, &SkillInstance::ExpireSkill);
    // Has to come last: the bullet may report during this call, and a report made before the
    // subscriptions would be lost. By the time it returns, the cast may have expired and m_bullet
    // may be null.
    m_bullet->OnFired();
}

void BulletSkill::Unwatch() {
    SkillBulletController* bullet = std::exchange(m_bullet, nullptr);
    if (!bullet) return;
    bullet->Collided.RemoveAll(this);
    bullet->CollidedAll.RemoveAll(this);
    bullet->Destroyed.RemoveAll(this);
}

}
