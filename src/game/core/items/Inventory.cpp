/*
 * Keeps the player's gold and two sets of item pages, one for usable and one for equipable items,
 * and moves items between the pages and the equipment of the classes. Ids and slot indices are
 * resolved first, then the page is changed, and SlotChanged comes last because it reads the slot
 * back. Refusals show as false, a null pointer or the amount left over. OnCreate has to run before
 * anything that touches a class or the level, as it fetches the components for both. Save and Load
 * carry the gold and the pages to and from a record.
 */
#include "game/core/items/Inventory.h"

#include "engine/dialogue/Dialogue.h"
#include "engine/physics/Collider.h"
#include "game/core/characters/Buffs.h"
#include "game/core/characters/ILeveledCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/classes/PlayerEquipUtils.h"
#include "game/core/items/ItemContainer.h"
#include "game/core/items/ItemDatabase.h"
#include "game/core/time/TimeManager.h"
#include "game/core/utility/Arithmetic.h"
#include "game/player/feedback/PlayerBreathController.h"
#include "game/world/cloud/ICloudStorage.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

bool IsQuestItem(int id) {
    const UsableItem* item = ItemDatabase::GetUsable(id);
    return item && item->type == UsableType::QuestItem;
}

// Only a usable item can object. Equipables and ids without a usable definition count as
// destroyable.
bool CanBeDestroyed(ItemType itemType, int id) {
    const UsableItem* item = itemType == ItemType::Usable ? ItemDatabase::GetUsable(id) : nullptr;
    return !item || item->CanBeDestroyed();
}

/// False when the store would drop the flag, in which case the key must stay where it came from.
bool StoreWorldMapKey(const UsableItem& key) {
    ICloudStorage* store = SaveSystem::CloudStorage();
    if (!store || !store->IsAvailable()) return false;
    store->SetBool(key.worldMapKeyID, true);
    store->Save();
    return true;
}

// Makes a new buff for each potion, without looking for an active one as StartOrRestartBuff does.
// The values are set before the buff is handed to the class.
std::shared_ptr<Buff> MakePowerBuff(const UsableItem& potion) {
    auto buff = std::make_shared<PowerBuff>(potion, potion.buffDuration);
    buff->SetAttackPower(potion.buffAttackPower);
    buff->SetSpellPower(potion.buffSpellPower);
    buff->SetArmor(potion.buffArmor);
    buff->SetMagicResistance(potion.buffMagicResistance);
    return buff;
}

// Looks for the active buff by Kind and not by item, so `item` is read only when none is running.
// A second potion of the kind restarts the first one's buff instead of adding another.
template <class Kind>
void StartOrRestartBuff(PlayerClass& playerClass, const UsableItem& item) {
    if (const auto active = playerClass.GetBuff<Kind>())
        active->Reset();
    else
        playerClass.AddBuff(std::make_shared<Kind>(item));
}

/// What is in the slot and needs a place when it is taken off; the fists need none.
const EquipableItem* GetWornItem(const PlayerClass& playerClass, PlayerEquipSlotType slot) {
    const EquipableItem* item = playerClass.GetEquippedItem(slot);
    return item && !item->IsFists() ? item : nullptr;
}

}

// Only the settings are registered. The gold and the pages travel through Save and Load.
void Inventory::Describe(Type<Inventory>& type) {
    type.Field("startPageCount", &Inventory::m_startPageCount);
    type.Field("maxSlotsPerPage", &Inventory::m_maxSlotsPerPage);
    type.Field("lootBagPrefab", &Inventory::m_lootBagPrefab);
    type.Field("riseSpeed", &Inventory::m_riseSpeed);
    type.Field("startYPos", &Inventory::m_startYPos);
}

void Inventory::OnCreate() {
    // The components come first, because the equipping below reaches each class through
    // m_classManager. The starting gear goes straight to PlayerEquipUtils and so skips
    // MeetsRequirements.
    m_classManager = GetComponent<PlayerClassManager>();
    m_playerCharacter = GetComponent<ILeveledCharacter>();
    for (const ItemType itemType : {ItemType::Usable, ItemType::Equipable})
        EditPages(itemType) = ItemPageUtils::Build(m_startPageCount, m_maxSlotsPerPage, itemType);
    for (const PlayerClassType classType : PLAYER_CLASS_TYPES) EquipFists(classType);
    for (const PlayerClassType classType : PLAYER_CLASS_TYPES) EquipHealthAndEnergyPotions(classType);
}

void Inventory::AddGold(int amount) {
    if (amount <= 0) return;
    // The sum is made in 64 bits and only then brought back to an int. With 2147483000 gold,
    // adding 1000 while doubled makes 2147485000, which an int cannot hold.
    m_gold = Saturate(m_gold + std::int64_t(amount) * (m_doubleGold ? 2 : 1));
    GoldValueChanged(m_gold);
}

void Inventory::RemoveGold(int amount) {
    // A negative amount is ignored, so it cannot be used to pay gold in, and no event follows.
    if (amount <= 0) return;
    m_gold = SaturatingSubtract(m_gold, amount);
    GoldValueChanged(m_gold);
}

const ItemPages& Inventory::Pages(ItemType itemType) const {
    return itemType == ItemType::Usable ? m_usableItemPages : m_equipableItemPages;
}

ItemPages& Inventory::EditPages(ItemType itemType) {
    return itemType == ItemType::Usable ? m_usableItemPages : m_equipableItemPages;
}

bool Inventory::IsSlotEmpty(ItemType itemType, int pageIndex, int slotIndex) const {
    return GetSlotID(itemType, pageIndex, slotIndex) == EMPTY_ID;
}

int Inventory::GetSlotID(ItemType itemType, int pageIndex, int slotIndex) const {
    const ItemStack* stack = ItemPageUtils::At(Pages(itemType), {pageIndex, slotIndex});
    return stack ? stack->id : EMPTY_ID;
}

int Inventory::GetSlotStackSize(ItemType itemType, int pageIndex, int slotIndex) const {
    const ItemStack* stack = ItemPageUtils::At(Pages(itemType), {pageIndex, slotIndex});
    return stack ? stack->stackSize : -1;
}

bool Inventory::HasEnoughSpaceForItems(ItemType itemType, int id, int quantity) const {
    // Each equipable takes a slot of its own, so counting the empty slots is enough. Usables can
    // also top up stacks, so for them the add is tried out on a copy of the pages and the real
    // ones stay untouched.
    if (itemType == ItemType::Equipable) return ItemPageUtils::CountSlots(m_equipableItemPages, EMPTY_ID) >= quantity;
    const UsableItem* item = ItemDatabase::GetUsable(id);
    ItemPages trial = m_usableItemPages;
    return item && ItemPageUtils::AddUsable(trial, *item, quantity).rest == 0;
}

bool Inventory::HasItems(ItemType itemType, int id, int quantity) const {
    return quantity > 0 && GetNumberOfItems(itemType, id) >= quantity;
}

int Inventory::GetNumberOfItems(ItemType itemType, int id) const {
    int count = 0;
    ItemPageUtils::ForEach(Pages(itemType), [&](SlotIndex, const ItemStack& stack) {
        // Saturates so that a huge total cannot wrap to a negative count and make HasItems fail.
        if (stack.Holds(itemType, id)) count = SaturatingAdd(count, stack.stackSize);
    });
    return count;
}

SlotIndex Inventory::FindFirstEmptyEquipableItemSlot() const {
    // Without an empty slot this yields the default index, which lies out of range. Callers can
    // pass it on untested, since the methods that take it refuse it.
    return ItemPageUtils::Find(m_equipableItemPages, EMPTY_ID).value_or(SlotIndex{});
}

SlotIndex Inventory::FindUsableItemSlotByID(int id) const {
    return ItemPageUtils::Find(m_usableItemPages, id).value_or(SlotIndex{});
}

int Inventory::AddUsableItem(int id, int quantity) {
    return AddUsable(id, quantity, std::nullopt);
}

int Inventory::AddUsableItem(int id, int quantity, int pageIndex, int slotIndex) {
    return AddUsable(id, quantity, SlotIndex{pageIndex, slotIndex});
}

// `only` limits the add to one slot; nullopt leaves the choice to ItemPageUtils. Keys and gold
// return before the pages are touched, so for them `only` has no effect. Gold goes through AddGold
// and is doubled there: a quantity of 50 pays 100 while m_doubleGold is on.
int Inventory::AddUsable(int id, int quantity, std::optional<SlotIndex> only) {
    const UsableItem* item = ItemDatabase::GetUsable(id);
    if (!item) return quantity;
    if (item->type == UsableType::WorldMapKey) return StoreWorldMapKey(*item) ? 0 : quantity;
    if (item->type == UsableType::Gold) {
        AddGold(quantity);
        return 0;
    }

    const bool isQuestItem = item->type == UsableType::QuestItem;
    const int rest = Announce(ItemType::Usable,
                              ItemPageUtils::AddUsable(m_usableItemPages, *item, isQuestItem ? 1 : quantity, only));
    // The dialogue learns of the item only once it is really in the pages. With a full inventory
    // the rest is 1 and the field stays as it was.
    if (isQuestItem && rest == 0) Dialogue::SetActorField(item->actorName, item->actorField, true);
    return rest;
}

int Inventory::AddEquipableItem(int id, int quantity) {
    if (!ItemDatabase::HasEquipable(id)) return quantity;
    return Announce(ItemType::Equipable, ItemPageUtils::AddEquipable(m_equipableItemPages, id, quantity));
}

// Mind the overloads: this one and the one with a slot return true on success, while the one with
// a quantity returns the rest, which is 0 on success. With no empty slot the index is out of range
// and the add fails.
bool Inventory::AddEquipableItem(int id) {
    const SlotIndex index = FindFirstEmptyEquipableItemSlot();
    return AddEquipableItem(id, index.page, index.slot);
}

bool Inventory::AddEquipableItem(int id, int pageIndex, int slotIndex) {
    const EquipableItem* item = ItemDatabase::GetEquipable(id);
    if (!item || item->IsFists()) return false;
    const SlotIndex index{pageIndex, slotIndex};
    return Announce(ItemType::Equipable, ItemPageUtils::AddEquipable(m_equipableItemPages, id, 1, index)) == 0;
}

// The pages have been changed by the time this runs, so listeners find every slot of the add in
// its final state, even at the first event.
int Inventory::Announce(ItemType itemType, const ItemPageUtils::Added& added) {
    for (const SlotIndex index : added.slots) RaiseSlotChangedEvent(itemType, index);
    return added.rest;
}

// The id is read from the page at this moment, so call it after the change. A slot that has just
// been emptied reports EMPTY_ID.
void Inventory::RaiseSlotChangedEvent(ItemType itemType, SlotIndex index) {
    SlotChanged(itemType, GetSlotID(itemType, index.page, index.slot), index.page, index.slot);
}

PlayerClass& Inventory::GetClass(PlayerClassType classType) const {
    return m_classManager->GetPlayerClass(classType);
}

// The level is that of the one player character, whichever class is asked about; the class only
// has to be allowed by the item. A requiredLevel of 5 is met at level 5.
bool Inventory::MeetsRequirements(const ItemDefinition& item, PlayerClassType classType) const {
    return item.AllowsClass(classType) && m_playerCharacter->Level() >= item.requiredLevel;
}

bool Inventory::UseItem(PlayerClassType classType, int pageIndex, int slotIndex) {
    const UsableItem* item = ItemDatabase::GetUsable(GetSlotID(ItemType::Usable, pageIndex, slotIndex));
    if (!item || !item->CanBeUsed() || !MeetsRequirements(*item, classType)) return false;
    // The time of last use is kept on the item's definition, so all stacks and classes share one
    // cooldown. Used at 100 with a cooldown of 30, the item is refused until the time played
    // reaches 130.
    if (TimeManager::TimePlayed() < item->LastUseTime() + float(item->cooldown)) return false;

    // Paid for first, as listeners of the effect may rearrange the pages.
    const SlotIndex index{pageIndex, slotIndex};
    item->SetLastUseTime(TimeManager::TimePlayed());
    // The slot must exist here, as an index out of range would have given no item above. Taking
    // one from a stack of 1 asks for size 0, which ResizeUsable refuses, so the slot is cleared
    // instead.
    ItemStack& stack = *ItemPageUtils::At(m_usableItemPages, index);
    if (!stack.ResizeUsable(stack.stackSize - 1)) stack.Clear();
    ApplyEffect(*item, GetClass(classType));
    RaiseSlotChangedEvent(ItemType::Usable, index);
    return true;
}

// A type without a case does nothing here, though UseItem has already taken one from the stack. A
// new type that CanBeUsed lets through therefore needs its own case.
void Inventory::ApplyEffect(const UsableItem& item, PlayerClass& playerClass) {
    switch (item.type) {
    case UsableType::HealthPotion:
        // Saturating keeps a large bonus from wrapping round to negative health. The sum is not
        // compared with the maximum here.
        playerClass.SetHealth(SaturatingAdd(playerClass.Health(), item.health));
        playerClass.SetEnergy(SaturatingAdd(playerClass.Energy(), item.energy));
        break;
    case UsableType::BuffPotion: playerClass.AddBuff(MakePowerBuff(item)); break;
    case UsableType::DoubleXP: StartOrRestartBuff<DoubleXPBuff>(playerClass, item); break;
    case UsableType::DoubleGold: StartOrRestartBuff<DoubleGoldBuff>(playerClass, item); break;
    case UsableType::AirPotion:
        if (auto* breath = GetComponent<PlayerBreathController>()) breath->RestoreAir(item.airRestore);
        break;
    default: break;
    }
}

// A quick slot names a kind of item and not a stack, so the stack is looked up at each use. When
// none is left, the index is out of range and UseItem returns false.
bool Inventory::UseEquippedItem(PlayerClassType classType, PlayerEquipSlotType slotType) {
    const UsableItem* item = GetClass(classType).GetEquippedUsableItem(slotType);
    if (!item) return false;
    const SlotIndex index = FindUsableItemSlotByID(item->id);
    return UseItem(classType, index.page, index.slot);
}

// The shared test of both EquipItem overloads. TakesEquipable only asks whether the slot is one
// for equipables at all, not whether this item belongs in it.
const EquipableItem* Inventory::FindWearable(int id, PlayerClassType classType, PlayerEquipSlotType equipSlot) const {
    const EquipableItem* item = ItemDatabase::GetEquipable(id);
    return item && PlayerClass::TakesEquipable(equipSlot) && MeetsRequirements(*item, classType) ? item : nullptr;
}

bool Inventory::EquipItem(PlayerClassType classType, PlayerEquipSlotType equipSlot, int pageIndex, int slotIndex) {
    const EquipableItem* item =
        FindWearable(GetSlotID(ItemType::Equipable, pageIndex, slotIndex), classType, equipSlot);
    if (!item) return false;
    const SlotIndex index{pageIndex, slotIndex};
    // Read before the equipping below puts the new item in its place.
    const EquipableItem* worn = GetWornItem(GetClass(classType), equipSlot);
    // Both page changes are silent, so that listeners get a single event after the swap is
    // complete. If the slot held id 7 and id 3 was worn, the event reports 3 for that slot.
    ClearSlot(ItemType::Equipable, pageIndex, slotIndex);
    if (worn) ItemPageUtils::AddEquipable(m_equipableItemPages, worn->id, 1, index);
    PlayerEquipUtils::EquipItem(GetClass(classType), equipSlot, *item);
    RaiseSlotChangedEvent(ItemType::Equipable, index);
    return true;
}

bool Inventory::EquipItem(PlayerClassType classType, PlayerEquipSlotType equipSlot, int id) {
    const EquipableItem* item = FindWearable(id, classType, equipSlot);
    const EquipableItem* worn = GetWornItem(GetClass(classType), equipSlot);
    // Room for the worn item is checked before anything changes, so a refusal leaves both the
    // equipment and the pages as they were.
    if (!item || (worn && !HasEnoughSpaceForItems(ItemType::Equipable, worn->id, 1))) return false;
    PlayerEquipUtils::EquipItem(GetClass(classType), equipSlot, *item);
    if (worn) AddEquipableItem(worn->id);
    return true;
}

bool Inventory::EquipUsableItem(PlayerClassType classType, PlayerEquipSlotType equipSlot, int pageIndex,
                                int slotIndex) {
    return EquipUsableItem(classType, equipSlot, GetSlotID(ItemType::Usable, pageIndex, slotIndex));
}

bool Inventory::EquipUsableItem(PlayerClassType classType, PlayerEquipSlotType equipSlot, int id) {
    const UsableItem* item = ItemDatabase::GetUsable(id);
    if (!item || !item->CanBeEquipped() || !MeetsRequirements(*item, classType)) return false;
    PlayerClass& playerClass = GetClass(classType);
    // Compared by definition over all three places, so one kind of item cannot sit in both quick
    // slots at once.
    const bool isBound =
        item == playerClass.primaryUsable || item == playerClass.secondaryUsable || item == playerClass.mount;
    if (isBound || !PlayerEquipUtils::EquipUsable(playerClass, *item, equipSlot)) return false;
    EquippedUsableChanged(*item, classType, equipSlot);
    return true;
}

bool Inventory::UnequipItem(PlayerClassType classType, PlayerEquipSlotType equipSlotType, int destPageIndex,
                            int destSlotIndex) {
    PlayerClass& playerClass = GetClass(classType);
    const ItemStack* destination = ItemPageUtils::At(m_equipableItemPages, {destPageIndex, destSlotIndex});
    const EquipableItem* item = playerClass.GetEquippedItem(equipSlotType);
    // The destination has to be empty beforehand, as a worn item is never swapped with or stacked
    // on what lies there.
    if (!item || !destination || !destination->IsEmpty()) return false;
    AddEquipableItem(item->id, destPageIndex, destSlotIndex);
    PlayerEquipUtils::UnquipItem(playerClass, equipSlotType);
    return true;
}

void Inventory::UnequipItem(PlayerClass& playerClass, PlayerEquipSlotType equipSlotType) {
    // With full pages the index is out of range, and the call below then finds no destination and
    // changes nothing.
    const SlotIndex index = FindFirstEmptyEquipableItemSlot();
    UnequipItem(playerClass.Type(), equipSlotType, index.page, index.slot);
}

// Takes the item off without putting it into the pages, so it is gone afterwards.
void Inventory::DestroyEquippedItem(PlayerClassType classType, PlayerEquipSlotType equipSlotType) {
    PlayerClass& playerClass = GetClass(classType);
    if (playerClass.GetEquippedItem(equipSlotType)) PlayerEquipUtils::UnquipItem(playerClass, equipSlotType);
}

// Nothing here returns a worn weapon to the pages. Unequip it first if it is to be kept.
void Inventory::EquipFists(PlayerClassType classType) {
    if (const EquipableItem* fists = ItemDatabase::FistsItem())
        PlayerEquipUtils::EquipItem(GetClass(classType), PlayerEquipSlotType::Weapon, *fists);
}

void Inventory::EquipHealthAndEnergyPotions(PlayerClassType classType) {
    const auto bind = [&](const UsableItem* potion, PlayerEquipSlotType slot) {
        if (potion) PlayerEquipUtils::EquipUsable(GetClass(classType), *potion, slot);
    };
    bind(ItemDatabase::HealthPotionItem(), PlayerEquipSlotType::PrimaryUsable);
    bind(ItemDatabase::EnergyPotionItem(), PlayerEquipSlotType::SecondaryUsable);
}

// Both slots lie on the same page; there is no swap across pages. A refused swap raises no event.
void Inventory::SwapSlots(ItemType itemType, int pageIndex, int slotA, int slotB) {
    if (!ItemPageUtils::Swap(EditPages(itemType), pageIndex, slotA, slotB)) return;
    for (const int slot : {slotA, slotB}) RaiseSlotChangedEvent(itemType, {pageIndex, slot});
}

void Inventory::ChangeUsableItemStackSize(int stackSize, int pageIndex, int slotIndex) {
    ItemStack* stack = ItemPageUtils::At(m_usableItemPages, {pageIndex, slotIndex});
    if (stack && stack->ResizeUsable(stackSize)) RaiseSlotChangedEvent(ItemType::Usable, {pageIndex, slotIndex});
}

// Silent so that EquipItem can refill the slot before it raises its one event. Use EmptySlot when
// the slot is to stay empty and listeners should know.
void Inventory::ClearSlot(ItemType itemType, int pageIndex, int slotIndex) {
    if (ItemStack* stack = ItemPageUtils::At(EditPages(itemType), {pageIndex, slotIndex})) stack->Clear();
}

void Inventory::EmptySlot(ItemType itemType, SlotIndex index) {
    ClearSlot(itemType, index.page, index.slot);
    RaiseSlotChangedEvent(itemType, index);
}

void Inventory::DestroyInventoryItemInSlot(ItemType itemType, int pageIndex, int slotIndex) {
    const ItemStack* stack = ItemPageUtils::At(Pages(itemType), {pageIndex, slotIndex});
    if (stack && CanBeDestroyed(itemType, stack->id)) EmptySlot(itemType, {pageIndex, slotIndex});
}

void Inventory::DestroyInventoryItem(ItemType itemType, int itemID, int quantity) {
    RemoveAmount(itemType, itemID, quantity, CanBeDestroyed(itemType, itemID));
}

bool Inventory::DestroyQuestItem(int itemID) {
    // Once the item is known to be present, the lookup below is sure to find a slot.
    if (!IsQuestItem(itemID) || !HasUsableItem(itemID)) return false;
    EmptySlot(ItemType::Usable, FindUsableItemSlotByID(itemID));
    return true;
}

void Inventory::DestroyQuestItem(int itemID, int quantity) {
    // Passing true lets whole stacks go without asking CanBeDestroyed, which DestroyInventoryItem
    // does ask. Ids that are not quest items are ignored.
    if (IsQuestItem(itemID)) RemoveAmount(ItemType::Usable, itemID, quantity, true);
}

void Inventory::RemoveAmount(ItemType itemType, int itemID, int quantity, bool mayEmptySlots) {
    // The stack is taken by value because the calls below change the slot, while the subtraction
    // at the end still needs the old size. Removing 7 from stacks of 5 and 4 empties the first,
    // leaves 2 to remove, cuts the second to 2 and ends with quantity at -2, so further stacks are
    // passed over.
    ItemPageUtils::ForEach(Pages(itemType), [&](SlotIndex index, const ItemStack stack) {
        if (quantity <= 0 || !stack.Holds(itemType, itemID)) return;
        // An equipable slot holds a single piece and quantity is at least 1 here, so only usables
        // get into this branch, which edits the usable pages.
        if (quantity < stack.stackSize)
            ChangeUsableItemStackSize(stack.stackSize - quantity, index.page, index.slot);
        else if (mayEmptySlots)
            EmptySlot(itemType, index);
        quantity -= stack.stackSize;
    });
}

ItemContainer& Inventory::CreateLootBag() {
    return CreateLootBag(Owner().Position());
}

// The prefab has to be set and must carry an ItemContainer, which is what the caller gets. A
// BoxCollider is optional, as the routine ends at once without one.
ItemContainer& Inventory::CreateLootBag(Vec3 position) {
    GameObject& bag = SaveSystem::InstantiateRuntimeObject(*m_lootBagPrefab, position, m_lootBagPrefab->Rotation());
    StartRoutine(RaiseColliderAsync(bag.GetComponent<BoxCollider>()));
    return *Ref(bag.GetComponent<ItemContainer>());
}

/// A bag may drop right where somebody stands, so its solid part creeps up from underground.
Routine Inventory::RaiseColliderAsync(Ref<BoxCollider> box) {
    if (!box) co_return;
    Vec3 center = box->Center();
    // Keeps the collider's own height as the goal and puts the start height in its place.
    const float height = std::exchange(center.y, m_startYPos);
    box->SetCenter(center);
    // With a goal of 0.5, a start of -4 and 0.01 a frame this takes about 450 frames. m_riseSpeed
    // must be above 0 for the loop to end, and the last step may overshoot the goal by less than
    // one step.
    while (center.y < height) {
        co_await EndOfFrame();
        // The bag can be destroyed while the routine waits, so the reference is tested again after
        // each frame.
        if (!box) co_return;
        center.y += m_riseSpeed;
        box->SetCenter(center);
    }
}

// Covers the gold and the pages only; what the classes wear or have bound is not in this record.
// The page counts go along with the flattened lists because Build needs them to set up the pages
// again.
std::shared_ptr<InventorySaveData> Inventory::Save() const {
    auto record = std::make_shared<InventorySaveData>();
    record->gold = m_gold;
    record->usableItemPageCount = GetPageCount(ItemType::Usable);
    record->equipableItemPageCount = GetPageCount(ItemType::Equipable);
    record->usableItems = ItemPageUtils::Flatten(m_usableItemPages);
    record->equipableItems = ItemPageUtils::Flatten(m_equipableItemPages);
    return record;
}

void Inventory::Load(const InventorySaveData& saveData) {
    // Set directly and not through AddGold, which would double it while m_doubleGold is on.
    m_gold = saveData.gold;
    // Raised before the pages are replaced, so a listener that looks at the items now still sees
    // the old ones.
    GoldValueChanged(m_gold);
    m_usableItemPages =
        ItemPageUtils::Build(saveData.usableItemPageCount, m_maxSlotsPerPage, ItemType::Usable, saveData.usableItems);
    m_equipableItemPages = ItemPageUtils::Build(saveData.equipableItemPageCount, m_maxSlotsPerPage, ItemType::Equipable,
                                                saveData.equipableItems);
}

}
