#pragma once

#include "game/Common.h"
#include "game/core/classes/ClassTypes.h"

namespace Velmorian {

/// What a new game begins with. The spawner decides when it is handed out.
class AssignStartInventoryToPlayer final : public Component {
public:
    struct UsableItem {
        static void Describe(Type<UsableItem>& type);

        int id = 0;
        int stackSize = 1;
    };

    struct EquipableItem {
        static void Describe(Type<EquipableItem>& type);

        PlayerEquipSlotType equipSlot = PlayerEquipSlotType::Weapon;
        int id = 0;
    };

    static void Describe(Type<AssignStartInventoryToPlayer>& type);

    /// Each of the two item lists stops at the first entry that does not fit.
    void FillInventory();

private:
    int m_mountID = -1;
    std::vector<int> m_equipableItems;
    std::vector<UsableItem> m_usableItems;
    std::vector<EquipableItem> m_warriorEquipment;
    std::vector<EquipableItem> m_rangerEquipment;
    std::vector<EquipableItem> m_mageEquipment;
};

// The next three are for sandboxes: they act whenever their scene starts.

class AssignStartGoldToPlayer final : public Component {
public:
    static void Describe(Type<AssignStartGoldToPlayer>& type);

private:
    void OnStart() override;

    int m_gold = 0;
};

/// It belongs on the player object.
class AssignStartLevelToPlayer final : public Component {
public:
    static void Describe(Type<AssignStartLevelToPlayer>& type);

private:
    void OnStart() override;

    int m_startLevel = 1;
};

/// Fills the skill slots by id, from slot 0. A skill without an unlocked rank is left out.
class AssignStartSkillsToPlayer final : public Component {
public:
    static void Describe(Type<AssignStartSkillsToPlayer>& type);

private:
    void OnStart() override;

    std::vector<int> m_warriorSkills;
    std::vector<int> m_rangerSkills;
    std::vector<int> m_mageSkills;
};

}
