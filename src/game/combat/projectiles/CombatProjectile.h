#pragma once

#include "game/combat/projectiles/PooledProjectile.h"

#include <optional>

namespace Velmorian {

class Character;

/// The holder of one kind of shot, with the pool of its instances. CombatUtils makes and destroys it.
class CombatProjectile final : public Component {
public:
    static void Describe(Type<CombatProjectile>& type);

    bool AnyActiveInstances() const { return m_pool && m_pool->AnyActiveObjects(); }

    /// An active, unparented shot that has not been fired. None only from a holder without a sound template.
    PooledProjectile* Spawn();
    /// Detaches the shot, places it, turns it to the destination and lets it go.
    static void Fire(PooledProjectile& projectile, Character* attacker, std::optional<Vec3> position = {},
                     std::optional<Quat> rotation = {}, std::optional<Vec3> destination = {});
    PooledProjectile* SpawnAndFire(Character* attacker, const std::optional<Vec3>& position = {},
                                   const std::optional<Quat>& rotation = {},
                                   const std::optional<Vec3>& destination = {});

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<GameObject> m_projectileTemplate;
    std::optional<Pool<PooledProjectile>> m_pool;
    std::string m_instanceName;
};

}
