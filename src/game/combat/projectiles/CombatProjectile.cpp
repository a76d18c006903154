/*
 * Hands out pooled shots of one template and launches them. A shot comes from the pool unfired, so
 * a caller may hold it between Spawn and Fire, or do both at once with SpawnAndFire. Fire works
 * through whichever components the shot carries and ends in PooledProjectile::OnFired, which
 * starts its lifespan.
 */
#include "game/combat/projectiles/CombatProjectile.h"

#include "game/combat/hits/IAttackStatus.h"

namespace Velmorian {

void CombatProjectile::Describe(Type<CombatProjectile>& type) {
    type.Field("projectileTemplate", &CombatProjectile::m_projectileTemplate);
}

PooledProjectile* CombatProjectile::Spawn() {
    if (!m_pool) return nullptr;
    PooledProjectile& projectile = m_pool->GetObject();
    // Compared first, so that a reused shot that already bears the name is not renamed.
    if (projectile.Owner().GetName() != m_instanceName) projectile.Owner().SetName(m_instanceName);
    projectile.Owner().SetParent(nullptr);
    return &projectile;
}

void CombatProjectile::Fire(PooledProjectile& projectile, Character* attacker, std::optional<Vec3> position,
                            std::optional<Quat> rotation, std::optional<Vec3> destination) {
    GameObject& shot = projectile.Owner();
    shot.SetParent(nullptr);
    // With no parent left, the local scale is the world scale.
    shot.SetLocalScale(Vec3(1.0f));
    if (position) shot.SetPosition(*position);
    if (rotation) shot.SetRotation(*rotation);

    if (auto* status = shot.GetComponent<IAttackStatus>()) status->SetAttacker(attacker);
    if (auto* bullet = shot.GetComponent<IBulletProjectile>(); bullet && destination)
        bullet->SetDestination(*destination);
    if (auto* mover = shot.GetComponent<IProjectileController>()) {
        mover->SetAttacker(attacker);
        // Comes after SetRotation, so a destination overrides the given rotation.
        if (destination) shot.LookAt(*destination);
    }
    // Comes last because an instantFire shot expires inside this call, and expiry can clear the
    // attacker set above.
    projectile.OnFired();
}

PooledProjectile* CombatProjectile::SpawnAndFire(Character* attacker, const std::optional<Vec3>& position,
                                                 const std::optional<Quat>& rotation,
                                                 const std::optional<Vec3>& destination) {
    PooledProjectile* projectile = Spawn();
    if (projectile) Fire(*projectile, attacker, position, rotation, destination);
    return projectile;
}

void CombatProjectile::OnCreate() {
    m_instanceName = fmt::format("[POOLED_PROJECTILE]_{}_{}", Owner().GetName(), Owner().InstanceId());
    m_pool.emplace(m_projectileTemplate);
}

void CombatProjectile::OnDestroy() {
    if (m_pool) m_pool->Dispose();
}

}
