#pragma once

#include <vector>

#include "game/Common.h"

namespace Engine {
class Animator;
}

namespace Velmorian {

class BowIK;
class Character;
class CombatProjectile;
class PooledProjectile;
struct EquipableItem;

/// A sandbox archer that shows a bow or rifle and a quiver, whose arrows its clips nock, draw, loose and cancel.
class BowIKDummy final : public Component {
public:
    static void Describe(Type<BowIKDummy>& type);

    bool HasArrowInHand() const { return m_arrow; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void HandleCharacterCreated();
    void FindAnimator();
    void OnLoadEquipment();
    void EquipWeapon();
    void EquipQuiver();
    /// A copy of the item's model in the socket of that name; none when it fails to load.
    GameObject* PlaceItemModel(const EquipableItem& item, const std::string& socketName) const;
    GameObject* FindSocket(std::string_view name) const;

    void OnInstantiateProjectile();
    void OnFireProjectile() { StartRoutine(FireAtEndOfFrame()); }
    Routine FireAtEndOfFrame();
    void OnCancelProjectile();
    void OnHideProjectile() const;
    void OnShowProjectile() const;
    void OnDrawBowStringBegin() const;
    void OnDrawBowStringEnd() const;

    int m_weaponItemID = -1;
    int m_quiverItemID = -1;
    /// Holds the animator's "IsAttacking".
    bool m_attack = false;

    Ref<Character> m_character;
    Ref<Animator> m_animator;
    std::vector<Ref<GameObject>> m_weaponSockets;
    const EquipableItem* m_weapon = nullptr;
    Ref<GameObject> m_weaponModel;
    Ref<GameObject> m_quiverModel;
    Ref<BowIK> m_bowIK;
    Ref<CombatProjectile> m_arrowProjectile;
    Ref<PooledProjectile> m_arrow;
};

}
