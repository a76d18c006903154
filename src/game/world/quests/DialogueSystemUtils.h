#pragma once

#include "game/Common.h"

namespace Velmorian {

/// On one object of each game scene: the game functions that conversations call, registered while it is enabled,
/// and the game's sequence commands.
///
///     GiveQuestRewardToPlayer(quest)             AddUsableItemsToPlayerInventory(id, quantity)
///     AddEquipableItemsToPlayerInventory(id, n)  RemoveUsableItemsFromPlayerInventory(id, count)
///     RemoveEquipableItemsFromPlayerInventory(id, count)   RemoveFetchItemsFromPlayerInventory(quest, entry)
///     GetNumberOfItemsInInventory(type, id)      DoesPlayerHaveItems(type, id, count)
///     DoesPlayerHaveFetchItems(quest, entry)     StartFetchQuestTracking(quest, entry)
///     StopFetchQuestTracking(quest, entry, removeItems)
///
/// Item types are 0 for usable and 1 for equipable. Without a hero they do nothing and give 0 or false.
class DialogueSystemUtils final : public Component {
public:
    static const std::vector<std::string>& FunctionNames();
    /// LockPlayer, UnlockPlayer, IncreaseGemShopTier, Speak, SpeakBark and PlaySoundWithLipSync.
    static void RegisterSequencerCommands();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
