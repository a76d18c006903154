/*
 * Four components give a player items, gold, levels and skills from values set in content.
 * FillInventory waits for a caller, while the other three act in OnStart. Items, gold and skills
 * go through the PlayerController, which must exist by then; levels go to the PlayerCharacter on
 * the same object. Lists kept per class are picked by using the class type as an index.
 */
#include "game/core/items/StartKit.h"

#include "game/combat/skills/SkillManager.h"
#include "game/core/avatars/PlayerAvatarUtils.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/items/Inventory.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void AssignStartInventoryToPlayer::UsableItem::Describe(Type<UsableItem>& type) {
    type.Field("id", &UsableItem::id);
    type.Field("stackSize", &UsableItem::stackSize);
}

void AssignStartInventoryToPlayer::EquipableItem::Describe(Type<EquipableItem>& type) {
    type.Field("equipSlot", &EquipableItem::equipSlot);
    type.Field("id", &EquipableItem::id);
}

void AssignStartInventoryToPlayer::Describe(Type<AssignStartInventoryToPlayer>& type) {
    using Kit = AssignStartInventoryToPlayer;
    type.Field("mountID", &Kit::m_mountID);
    type.Field("equipableItems", &Kit::m_equipableItems);
    type.Field("usableItems", &Kit::m_usableItems);
    type.Field("warriorEquipment", &Kit::m_warriorEquipment);
    type.Field("rangerEquipment", &Kit::m_rangerEquipment);
    type.Field("mageEquipment", &Kit::m_mageEquipment);
}

void AssignStartInventoryToPlayer::FillInventory() {
    Log::Info("Filling inventory on start");
    Inventory& inventory = PlayerController::Required().GetInventory();
    inventory.EquipUsableItem(PlayerClassType::Warrior, PlayerEquipSlotType::Mount, m_mountID);
    // A result above zero ends this loop only; the equipable items and the outfits below are still
    // handed out.
    for (const UsableItem& stack : m_usableItems)
        if (inventory.AddUsableItem(stack.id, stack.stackSize) > 0) break;
    for (const int id : m_equipableItems)
        if (!inventory.AddEquipableItem(id)) break;

    // The order must match the numeric values of PlayerClassType, because the cast below indexes
    // this array. A new class in PLAYER_CLASS_TYPES needs an entry here, or the index runs past
    // the end.
    const std::array outfits{&m_warriorEquipment, &m_rangerEquipment, &m_mageEquipment};
    for (const PlayerClassType classType : PLAYER_CLASS_TYPES)
        for (const EquipableItem& item : *outfits[size_t(classType)])
            inventory.EquipItem(classType, item.equipSlot, item.id);
    // Avatars are generated last, once each class has been given its outfit.
    PlayerController::Required().ClassManager().ForEachClass(PlayerAvatarUtils::GenerateAvatar);
}

void AssignStartGoldToPlayer::Describe(Type<AssignStartGoldToPlayer>& type) {
    type.Field("gold", &AssignStartGoldToPlayer::m_gold);
}

void AssignStartGoldToPlayer::OnStart() {
    PlayerController::Required().GetInventory().AddGold(m_gold);
}

void AssignStartLevelToPlayer::Describe(Type<AssignStartLevelToPlayer>& type) {
    type.Field("startLevel", &AssignStartLevelToPlayer::m_startLevel);
}

void AssignStartLevelToPlayer::OnStart() {
    const Ref player = GetComponent<PlayerCharacter>();
    // Each round grants just the experience missing up to the next level: at 30 of 100 it gives
    // 70. From level 1 with a start level of 5 and a maximum of 3, the loop runs for levels 1 and
    // 2. A player already at or above the target gains nothing.
    for (int level = player->Level(); level < std::min(m_startLevel, player->MaxLevel()); ++level)
        player->GainXP(player->NextLevelExperience() - player->Experience());
}

void AssignStartSkillsToPlayer::Describe(Type<AssignStartSkillsToPlayer>& type) {
    type.Field("warriorSkills", &AssignStartSkillsToPlayer::m_warriorSkills);
    type.Field("rangerSkills", &AssignStartSkillsToPlayer::m_rangerSkills);
    type.Field("mageSkills", &AssignStartSkillsToPlayer::m_mageSkills);
}

void AssignStartSkillsToPlayer::OnStart() {
    // Same order as the outfits above, for the same reason.
    const std::array lists{&m_warriorSkills, &m_rangerSkills, &m_mageSkills};
    for (const PlayerClassType classType : PLAYER_CLASS_TYPES) {
        const std::vector<int>& ids = *lists[size_t(classType)];
        // The position in the list is the slot, so ids {7, 4} ask for skill 7 in slot 0 and skill
        // 4 in slot 1.
        for (int slot = 0; slot < std::ssize(ids); ++slot)
            PlayerController::Required().GetSkillManager().EquipSkill(classType, ids[slot], slot);
    }
}

}
