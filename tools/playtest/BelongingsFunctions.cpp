/*
 * Lets a script grant the hero experience and gold and count the equipable items that exist around
 * him. The count only reads, so a script can take it before and after items change hands and see
 * whether one was lost or doubled.
 */
#include "Driver.h"
#include "Functions.h"
#include "engine/object/Scenes.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/ItemContainer.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

namespace {

int CountGear(const ItemPages& pages) {
    int count = 0;
    ItemPageUtils::ForEach(pages, [&](SlotIndex, const ItemStack& stack) {
        // The condition adds 1 or 0, so a stack counts once, whatever its size.
        count += !stack.IsEmpty() && stack.itemType == ItemType::Equipable;
    });
    return count;
}

/// The equipable items that are worn, carried, or lie in a container of the scene.
int CountAllGear() {
    int count = CountGear(Hero().GetInventory().EquipableItemPages());
    for (const ItemContainer* container : Scenes::FindAll<ItemContainer>()) count += CountGear(container->Pages());
    // Each class has its own equipped items, so all classes are asked and not just one.
    Hero().ClassManager().ForEachClass([&](const PlayerClass& playerClass) {
        for (const EnumMember& slot : EnumMembers<PlayerEquipSlotType>()) {
            const EquipableItem* item = playerClass.GetEquippedItem(static_cast<PlayerEquipSlotType>(slot.value));
            // An empty slot may give null, and fists are an EquipableItem too, though they are no
            // gear; neither counts.
            count += item && !item->IsFists();
        }
    });
    return count;
}

}

void BindBelongingsFunctions(Driver& driver) {
    driver.BindAction("grant_experience",
                      [](const Data& arguments) { Hero().GetCharacter().GainXP(arguments[0].Int()); });
    driver.BindAction("grant_gold", [](const Data& arguments) { Hero().GetInventory().AddGold(arguments[0].Int()); });
    driver.Bind("gear_count", [](const Data&) { return CountAllGear(); });
}

}
