#pragma once

#include "game/ai/humanoids/AIShooterController.h"

namespace Velmorian {

class AIMagicCombatModule;

/// The controller of a caster with a staff or a spell book. A book, which stays on the belt, holds its spell in the
/// hand from "OnInstantiateProjectile" on; a staff casts a new one from the hand on every shot.
class AIControllerMagic final : public AIShooterController {
public:
    static void Describe(Type<AIControllerMagic>& type);

    const EquipableItem* Weapon() const override { return m_weapon; }
    AIMagicCombatModule* CombatElement() const;

    void OnInstantiateProjectile();

private:
    void OnUpdate() override;
    void OnLoadEquipment() override;
    void PlaceEquipment(bool inHand) override;
    void Shoot(const std::optional<Vec3>& destination) override;
    void DestroyPools() override;
    bool HasWeapon() const;

    int m_weaponItemID = -1;
    Ref<GameObject> m_cachedWeaponModel;
    Ref<GameObject> m_cachedProjectilePrefab;

    /// Kept even when unsuitable.
    const EquipableItem* m_weapon = nullptr;
    Ref<GameObject> m_weaponModel;
    Ref<CombatProjectile> m_weaponProjectile;
};

}
