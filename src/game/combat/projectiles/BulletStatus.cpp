/*
 * Casts a sphere from the bullet's offset toward the destination and acts on the first collider
 * met. A character's hitbox leads to standard damage, the announcement and an effect, while other
 * surfaces get the generic effect. Attacker and destination must be set before OnFire, which does
 * nothing without an attacker.
 */
#include "game/combat/projectiles/BulletStatus.h"

#include "engine/object/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/core/characters/Character.h"

#include <algorithm>

namespace Velmorian {

namespace {

/// Above the defender's feet.
constexpr float HIGHEST_HIT_EFFECT = 1.75f;

}

void BulletStatus::Describe(Type<BulletStatus>& type) {
    type.Base<AttackStatus>();
    type.Field("spawnHitEffectPrefab", &BulletStatus::m_spawnHitEffectPrefab);
    type.Field("collisionMask", &BulletStatus::m_collisionMask);
    type.Field("range", &BulletStatus::m_range);
    type.Field("collisionRadius", &BulletStatus::m_collisionRadius);
    type.Field("raycastOffset", &BulletStatus::m_raycastOffset);
    type.Message("OnFire", &BulletStatus::OnFire);
}

void BulletStatus::SetDestination(Vec3 destination) {
    Owner().LookAt(destination);
    m_destination = destination;
}

void BulletStatus::OnFire() {
    if (!GetAttacker()) return;
    if (m_spawnHitEffect) m_spawnHitEffect->Play(Owner().Position(), Owner().Rotation());

    const Vec3 origin = Owner().TransformPoint(m_raycastOffset);
    // The destination gives only the direction; the cast runs for m_range, past that point or
    // short of it.
    const auto hit =
        Physics::SphereCast({origin, Normalized(m_destination - origin)}, m_collisionRadius, m_range, m_collisionMask);
    if (!hit) return;
    // Turns the up axis onto the surface normal, so a level floor gives no rotation.
    const Quat surface = FromToRotation(UP, hit->normal);
    if (auto* hitbox = CharacterHitbox::Of(*hit->collider))
        HitCharacter(*hitbox, hit->point, surface);
    else
        PlayGenericHitEffect(hit->point, surface);
}

void BulletStatus::OnCreate() {
    AttackStatus::OnCreate();
    // The point aimed at is in the world, which an origin shift may move before the shot goes off.
    Scenes::OriginShifted().Add(this, [this](Vec3 offset) { m_destination += offset; });
    m_spawnHitEffect = CombatUtils::InstantiateVisualEffect(m_spawnHitEffectPrefab);
}

void BulletStatus::OnDestroy() {
    AttackStatus::OnDestroy();
    CombatUtils::DestroyVisualEffect(m_spawnHitEffect);
}

void BulletStatus::HitCharacter(CharacterHitbox& hitbox, Vec3 point, Quat surface) {
    Character* defender = FindDefender(hitbox);
    // A character that is spared gets neither damage nor effect, and the shot does not go on to
    // another.
    if (!defender) return;
    const auto hit = AttackHitInfo::Roll(*GetAttacker(), *defender, point, Quat(), true);
    DealStandardDamage(*defender, hit);
    AnnounceHit(hitbox, *defender, hit);
    const Vec3 feet = defender->Owner().Position();
    // The effect sits on the vertical line through the defender's position, at most 1.75 above the
    // feet: with feet at 10, a hit at 12.2 shows at 11.75 and one at 11.2 stays there.
    PlayCharacterHitEffect({feet.x, std::min(point.y, feet.y + HIGHEST_HIT_EFFECT), feet.z}, surface);
}

}
