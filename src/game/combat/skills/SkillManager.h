#pragma once

#include "game/Common.h"
#include "game/core/classes/ClassTypes.h"

#include <memory>

namespace Velmorian {

class Inventory;
class PlayerCharacter;
class PlayerClassManager;
class PlayerController;
class Skill;
struct SkillSaveData;

/// On the player root: fills the classes' skill slots, sells ranks and counts the current class's cooldowns down.
class SkillManager final : public Component {
public:
    static constexpr int EMPTY_ID = -1;
    static constexpr int NUMBER_OF_SKILL_SLOTS = 4;

    /// Class, skill id (or EMPTY_ID) and slot.
    Event<PlayerClassType, int, int> SlotChanged;

    /// Into the first empty slot, which it gives; -1 on failure. Neither form minds a skill standing in two slots.
    int EquipSkill(PlayerClassType classType, int id);
    /// Fails for an unknown or locked skill and for a slot outside 0..3.
    bool EquipSkill(PlayerClassType classType, int id, int slot);
    /// The later skills move down to close the gap.
    void UnequipSkill(PlayerClassType classType, int slot);
    bool IsSkillEquipped(PlayerClassType classType, int id) const { return FindEquipSlotBySkill(classType, id) >= 0; }
    /// -1 when it is in no slot.
    int FindEquipSlotBySkill(PlayerClassType classType, int id) const;
    void RaiseSlotChangedEvent(PlayerClassType classType, int id, int slot) { SlotChanged(classType, id, slot); }

    /// Tests the level and the gold.
    bool CanUnlockNextRank(const Skill* skill) const;
    bool CanUnlockNextRank(PlayerClassType classType, int id) const;
    /// Takes the gold.
    bool UnlockNextRank(PlayerClassType classType, int id);

    /// Ranks and cooldowns only: the slots are saved with their classes.
    std::shared_ptr<SkillSaveData> Save() const;
    void Load(const SkillSaveData& saveData);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    std::vector<Skill*>& Slots(PlayerClassType classType) const;

    Ref<PlayerController> m_playerController;
    Ref<PlayerClassManager> m_classManager;
    Ref<PlayerCharacter> m_playerCharacter;
    Ref<Inventory> m_inventory;
};

}
