/*
 * Makes holders by instantiating their prefabs and destroys them through their owning objects.
 */
#include "game/combat/projectiles/CombatUtils.h"

#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/projectiles/CombatProjectile.h"

namespace Velmorian {

namespace {

template <class Holder>
Holder* InstantiateHolder(const GameObject* prefab) {
    // Tested on the prefab itself, so that one without the holder leaves no stray object in the
    // scene.
    if (!prefab || !prefab->GetComponent<Holder>()) return nullptr;
    return Instantiate(*prefab).GetComponent<Holder>();
}

}

CombatProjectile* CombatUtils::InstantiateProjectile(const GameObject* prefab) {
    return InstantiateHolder<CombatProjectile>(prefab);
}

CombatVisualEffect* CombatUtils::InstantiateVisualEffect(const GameObject* prefab) {
    return InstantiateHolder<CombatVisualEffect>(prefab);
}

void CombatUtils::DestroyProjectile(CombatProjectile* projectile) {
    // The whole object goes, and CombatProjectile::OnDestroy then disposes of the pool.
    if (projectile) Destroy(projectile->Owner());
}

void CombatUtils::DestroyVisualEffect(CombatVisualEffect* effect) {
    if (effect) Destroy(effect->Owner());
}

}
