/*
 * Moves skills between SkillDatabase, which holds them, and the slot lists kept by each player
 * class. The slots hold plain pointers to the database's skills, so a rank bought or loaded here
 * shows at once through every slot. Slots is the one way to those lists and guarantees their least
 * length, on which the indexing elsewhere relies. OnCreate must have found the sibling components
 * before the other methods are called.
 */
#include "game/combat/skills/SkillManager.h"

#include "game/combat/skills/SkillDatabase.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/items/Inventory.h"
#include "game/player/root/PlayerController.h"
#include "game/world/saving/PlayerRecords.h"

#include <algorithm>

namespace Velmorian {

namespace {

/// Where a class's skills stand in the save record.
struct SavedLists {
    PlayerClassType classType;
    // Pointers to members, so that Save and Load can share one table: applied to a record, each
    // gives that record's vector for the class.
    std::vector<int> SkillSaveData::*ranks;
    std::vector<float> SkillSaveData::*cooldowns;
};

// A class without a row here is neither saved nor loaded.
constexpr SavedLists SAVED_LISTS[] = {
    {PlayerClassType::Warrior, &SkillSaveData::warriorSkillRanks, &SkillSaveData::warriorSkillCooldowns},
    {PlayerClassType::Ranger, &SkillSaveData::rangerSkillRanks, &SkillSaveData::rangerSkillCooldowns},
    {PlayerClassType::Mage, &SkillSaveData::mageSkillRanks, &SkillSaveData::mageSkillCooldowns},
};

bool IsSlot(int slot) {
    return slot >= 0 && slot < SkillManager::NUMBER_OF_SKILL_SLOTS;
}

}

int SkillManager::EquipSkill(PlayerClassType classType, int id) {
    const std::vector<Skill*>& slots = Slots(classType);
    // With no empty slot, find gives the end, so slot becomes the list's size. That is at least
    // NUMBER_OF_SKILL_SLOTS, and the other overload refuses it.
    const int slot = int(std::ranges::find(slots, nullptr) - slots.begin());
    return EquipSkill(classType, id, slot) ? slot : -1;
}

bool SkillManager::EquipSkill(PlayerClassType classType, int id, int slot) {
    Skill* skill = SkillDatabase::GetSkill(classType, id);
    if (!skill || !IsSlot(slot) || !skill->CanBeEquipped()) return false;
    Slots(classType)[slot] = skill;
    // Raised after the slot is written, so that a listener which reads the slots finds the new
    // skill.
    SlotChanged(classType, id, slot);
    return true;
}

void SkillManager::UnequipSkill(PlayerClassType classType, int slot) {
    std::vector<Skill*>& slots = Slots(classType);
    if (!IsSlot(slot) || !slots[slot]) return;
    // Starts at the freed slot and raises SlotChanged for it and each one after it, even where
    // nothing changed. Removing slot 1 from A, B, C, empty gives A, C, empty, empty, with events
    // for slots 1, 2 and 3.
    for (const int count = int(slots.size()); slot < count; ++slot) {
        slots[slot] = slot + 1 < count ? slots[slot + 1] : nullptr;
        SlotChanged(classType, slots[slot] ? slots[slot]->ID() : EMPTY_ID, slot);
    }
}

int SkillManager::FindEquipSlotBySkill(PlayerClassType classType, int id) const {
    const std::vector<Skill*>& slots = Slots(classType);
    // Empty slots are null and must be passed over before the id is read.
    const auto found = std::ranges::find_if(slots, [&](const Skill* skill) { return skill && skill->ID() == id; });
    return found == slots.end() ? -1 : int(found - slots.begin());
}

bool SkillManager::CanUnlockNextRank(const Skill* skill) const {
    // The null test comes first, which lets the overload below hand on the result of a failed
    // lookup.
    return skill && skill->CanUnlockNextRank(*m_playerCharacter) && m_inventory->Gold() >= skill->NextRankPrice();
}

bool SkillManager::CanUnlockNextRank(PlayerClassType classType, int id) const {
    return CanUnlockNextRank(SkillDatabase::GetSkill(classType, id));
}

bool SkillManager::UnlockNextRank(PlayerClassType classType, int id) {
    Skill* skill = SkillDatabase::GetSkill(classType, id);
    if (!CanUnlockNextRank(skill)) return false;
    // Paid while NextRankPrice still speaks of the rank being bought; the unlock comes after.
    m_inventory->RemoveGold(skill->NextRankPrice());
    skill->UnlockNextRank(*m_playerCharacter);
    return true;
}

std::shared_ptr<SkillSaveData> SkillManager::Save() const {
    auto record = std::make_shared<SkillSaveData>();
    for (const auto& [classType, ranks, cooldowns] : SAVED_LISTS) {
        // Values are stored by position and without ids, so a record fits only the same order of
        // skills in the database.
        for (const Skill& skill : SkillDatabase::Skills(classType)) {
            (*record.*ranks).push_back(skill.CurrentRankIndex());
            (*record.*cooldowns).push_back(skill.Cooldown());
        }
    }
    return record;
}

void SkillManager::Load(const SkillSaveData& saveData) {
    for (const SavedLists& lists : SAVED_LISTS) {
        const std::span<Skill> skills = SkillDatabase::Skills(lists.classType);
        const std::vector<int>& ranks = saveData.*lists.ranks;
        const std::vector<float>& cooldowns = saveData.*lists.cooldowns;
        // Tolerates lists of other lengths. With 5 skills, 3 ranks and 2 cooldowns, skills 0 and 1
        // get both values, skill 2 gets its rank and a cooldown of 0, and skills 3 and 4 are left
        // as they were.
        for (std::size_t i = 0; i < std::min(skills.size(), ranks.size()); ++i)
            skills[i].Initialize(ranks[i], i < cooldowns.size() ? cooldowns[i] : 0.0f);
    }
}

void SkillManager::OnCreate() {
    m_playerController = GetComponent<PlayerController>();
    m_classManager = GetComponent<PlayerClassManager>();
    m_playerCharacter = GetComponent<PlayerCharacter>();
    m_inventory = GetComponent<Inventory>();
    m_classManager->InitializeSkills(NUMBER_OF_SKILL_SLOTS);
}

void SkillManager::OnStart() {
    // The result of EquipSkill is ignored: once a class's slots are full, its further starting
    // skills simply stay out of them.
    for (const PlayerClassType classType : PLAYER_CLASS_TYPES)
        for (const Skill& skill : SkillDatabase::Skills(classType))
            if (skill.StartUnlocked()) EquipSkill(classType, skill.ID());
}

void SkillManager::OnUpdate() {
    const PlayerClass* current = m_classManager->CurrentClass();
    if (!m_playerController->IsFullyInitialized() || !current) return;
    for (Skill& skill : SkillDatabase::Skills(current->Type())) skill.Update();
}

// Const, yet it gives write access, because the list belongs to the player class. A resize adds
// null entries. It happens only while the list is short, so a reference from one call stays good
// through a later one.
std::vector<Skill*>& SkillManager::Slots(PlayerClassType classType) const {
    std::vector<Skill*>& slots = m_classManager->GetPlayerClass(classType).skills;
    // A damaged save may have restored fewer.
    if (slots.size() < NUMBER_OF_SKILL_SLOTS) slots.resize(NUMBER_OF_SKILL_SLOTS);
    return slots;
}

}
