#pragma once

#include "game/ai/frame/AIController.h"

namespace Velmorian {

class AIMeleeCombatModule;
class SwordStatus;

/// The controller of a fighter with a one-handed sword and a shield. It fights without whichever of them is unsuitable.
class AIControllerMelee : public AIController {
public:
    static void Describe(Type<AIControllerMelee>& type);

    const EquipableItem* Weapon() const override { return m_sword; }
    const EquipableItem* Shield() const { return m_shield; }

    /// Also gives the tree the chance to block.
    void OnSynchroniseWithOpponentAttack(std::string_view clipID) override;

protected:
    AIMeleeCombatModule* CombatElement() const;

private:
    void OnLoadEquipment() override;
    void PlaceEquipment(bool inHand) override;
    void EquipSword();
    void EquipShield();
    /// The sword's, if the argument of an arming event names the right hand.
    SwordStatus* SwordNamedBy(int hands) const;

    // Animation events.
    void OnEnableSwordCollision(int hands);
    void OnDisableSwordCollision(int hands);
    void OnBlockingStart();
    void OnBlockingEnd();
    void OnAttackStart(std::string_view clipID);

    /// From the clip of an opponent's attack to the block that answers it.
    Ref<AnimationSyncLookup> m_attackToBlockLookup;
    int m_swordItemID = -1;
    int m_shieldItemID = -1;
    // Models that the character comes with, in place of the items' own.
    Ref<GameObject> m_cachedSwordModel;
    Ref<GameObject> m_cachedShieldModel;

    const EquipableItem* m_sword = nullptr;
    const EquipableItem* m_shield = nullptr;
    Ref<GameObject> m_swordModel;
    Ref<GameObject> m_shieldModel;
};

}
