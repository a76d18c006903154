/*
 * Sweeps a sphere towards the destination at the moment of firing and reports what it strikes,
 * without moving the object. The attacker and destination must be set before OnFired. Depending on
 * m_penetrate, the outcome is one Collided event or one CollidedAll event with the sorted hits.
 */
#include "game/combat/projectiles/SkillBulletController.h"

#include "engine/object/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/core/characters/Character.h"

#include <algorithm>

namespace Velmorian {

void SkillBulletController::Describe(Type<SkillBulletController>& type) {
    type.Field("spawnHitEffectPrefab", &SkillBulletController::m_spawnHitEffectPrefab);
    type.Field("collisionMask", &SkillBulletController::m_collisionMask);
    type.Field("range", &SkillBulletController::m_range);
    type.Field("collisionRadius", &SkillBulletController::m_collisionRadius);
    type.Field("raycastOffset", &SkillBulletController::m_raycastOffset);
    type.Field("penetrate", &SkillBulletController::m_penetrate);
    type.Message("OnRestored", &SkillBulletController::OnRestored);
    type.Message("OnExpired", &SkillBulletController::OnExpired);
}

void SkillBulletController::SetAttacker(Character* attacker) {
    m_attacker = attacker;
}

void SkillBulletController::SetDestination(Vec3 destination) {
    // OnFired takes its starting offset from the object's forward direction, so the shot must
    // already face the destination.
    Owner().LookAt(destination);
    m_destination = destination;
}

void SkillBulletController::OnFired() {
    // Without an attacker there is neither a report nor an effect.
    if (!m_attacker) return;
    const Vec3 position = Owner().Position();
    // Only the start is moved ahead; the direction is still measured from the shot itself. For a
    // level shot with an offset of 1.5 and a range of 10, the sweep covers 1.5 to 11.5 units
    // ahead.
    const Ray line{position + Flat(Owner().Forward() * m_raycastOffset), Normalized(m_destination - position)};
    if (m_penetrate)
        ReportAllHits(line);
    else
        ReportFirstHit(line);
    // Plays where the shot stands, not at the point struck, and so also after a miss.
    if (m_spawnHitEffect) m_spawnHitEffect->Play(position, Owner().Rotation());
}

void SkillBulletController::OnExpired() {
    m_attacker = nullptr;
    Destroyed(*this);
}

void SkillBulletController::OnCreate() {
    // The point aimed at is in the world, which an origin shift may move before the shot goes off.
    Scenes::OriginShifted().Add(this, [this](Vec3 offset) { m_destination += offset; });
    m_spawnHitEffect = CombatUtils::InstantiateVisualEffect(m_spawnHitEffectPrefab);
}

void SkillBulletController::OnDestroy() {
    CombatUtils::DestroyVisualEffect(m_spawnHitEffect);
}

void SkillBulletController::ReportFirstHit(const Ray& line) {
    if (const auto hit = Physics::SphereCast(line, m_collisionRadius, m_range, m_collisionMask))
        RaiseCollidedEvent(HitInfo{StruckObject(*hit->collider), hit->point, hit->normal});
}

void SkillBulletController::ReportAllHits(const Ray& line) {
    std::vector<HitInfo> hits;
    for (const RaycastHit& hit : Physics::SphereCastAll(line, m_collisionRadius, m_range, m_collisionMask))
        hits.push_back({StruckObject(*hit.collider), hit.point, hit.normal});
    // Listeners are not called with an empty list from here.
    if (hits.empty()) return;
    // Distances are measured from the shot, not from the offset start. Squares give the same order
    // without roots: hits 3 and 5 units away compare as 9 and 25. Equal distances keep the order
    // of the cast.
    std::ranges::stable_sort(hits, {},
                             [&](const HitInfo& hit) { return LengthSquared(hit.point - Owner().Position()); });
    RaiseCollidedEvent(hits);
}

GameObject& SkillBulletController::StruckObject(const Collider& collider) const {
    const auto* hitbox = collider.GetComponent<CharacterHitbox>();
    // The attacker's own hitbox, or one without a root, falls back to the collider's object and is
    // still reported.
    const bool isOpponent = hitbox && hitbox->Root() && hitbox->GetCharacter() != m_attacker;
    return isOpponent ? *hitbox->Root() : collider.Owner();
}

}
