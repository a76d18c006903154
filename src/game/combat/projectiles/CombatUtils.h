#pragma once

#include "game/Common.h"

namespace Velmorian {

class CombatProjectile;
class CombatVisualEffect;

/// Makes and destroys the holders of pooled shots and effects. Whoever makes one destroys it.
class CombatUtils {
public:
    /// None when the template is none or carries no such holder.
    static CombatProjectile* InstantiateProjectile(const GameObject* prefab);
    static CombatVisualEffect* InstantiateVisualEffect(const GameObject* prefab);

    /// Takes all of the holder's instances with it. None is ignored.
    static void DestroyProjectile(CombatProjectile* projectile);
    static void DestroyVisualEffect(CombatVisualEffect* effect);
};

}
