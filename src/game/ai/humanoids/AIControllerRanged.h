#pragma once

#include "game/ai/humanoids/AIShooterController.h"

namespace Velmorian {

class AIEnemyRangedCombatModule;
class BowIK;

/// The controller of an archer, who draws arrows from a quiver and bends its bow's string, or of a rifleman, whose
/// bullet leaves the muzzle when it fires. It neither blocks nor announces its shots.
class AIControllerRanged final : public AIShooterController {
public:
    static void Describe(Type<AIControllerRanged>& type);

    const EquipableItem* Weapon() const override { return m_weapon; }
    /// 1 for a rifle, else 0.
    int WeaponType() const;
    AIEnemyRangedCombatModule* CombatElement() const;

    void OnInstantiateProjectile();
    void OnDrawBowStringBegin();
    void OnDrawBowStringEnd();
    void OnDead() override;

private:
    void OnUpdate() override;
    void OnLoadEquipment() override;
    void PlaceEquipment(bool inHand) override;
    void Shoot(const std::optional<Vec3>& destination) override;
    void DestroyPools() override;
    void EquipWeapon();
    void EquipQuiver();
    bool HasBow() const;

    int m_weaponItemID = -1;
    int m_quiverItemID = -1;
    // Models and shots that the character comes with, in place of the items' own.
    Ref<GameObject> m_cachedWeaponModel;
    Ref<GameObject> m_cachedQuiverModel;
    Ref<GameObject> m_cachedBulletPrefab;
    Ref<GameObject> m_cachedArrowPrefab;

    /// Kept even when unsuitable.
    const EquipableItem* m_weapon = nullptr;
    const EquipableItem* m_quiver = nullptr;
    Ref<GameObject> m_weaponModel;
    Ref<GameObject> m_quiverModel;
    Ref<CombatProjectile> m_bulletProjectile;
    Ref<CombatProjectile> m_arrowProjectile;
    Ref<BowIK> m_bowIK;
};

}
