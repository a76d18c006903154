/*
 * Shows one page of carried items beside one class's equipment, and turns taps and drags on the
 * slots into inventory operations. OnStart wires the widgets' events; each visit then begins in
 * OnEnter, which sets the class before the page. The inventory does the actual work and reports
 * back through SlotChanged, which redraws carried slots, while equipment and stats are redrawn by
 * calling UpdateEquipment. The handlers share the shown class, kind, page and selected slot, so a
 * slot must have its new content before Select is called on it.
 */
#include "game/ui/screens/UIInventoryScreen.h"

#include "engine/audio/Audio.h"
#include "engine/content/TextAsset.h"
#include "engine/storage/Xml.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/avatars/PlayerAvatarUtils.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/classes/PlayerEquipUtils.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/ItemContainer.h"
#include "game/core/items/ItemDatabase.h"
#include "game/core/utility/Utility.h"
#include "game/player/horse/HorseManager.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/ui/screens/InventorySlots.h"
#include "game/ui/screens/StatFields.h"
#include "game/ui/screens/UIItemDetails.h"

namespace Velmorian {
namespace {

// The inventory's events rewrite a slot in the midst of every operation, so its item is taken first.

const UsableItem* UsableIn(const UIInventorySlot& slot) {
    return slot.Content() == ItemType::Usable ? ItemDatabase::GetUsable(slot.ContentID()) : nullptr;
}

// Null for a usable item, which is how Equip, Unequip and the drop handlers tell the two sorts
// apart.
const EquipableItem* EquipableIn(const UIInventorySlot& slot) {
    return slot.Content() == ItemType::Equipable ? ItemDatabase::GetEquipable(slot.ContentID()) : nullptr;
}

/// The fists count as nothing.
const ItemDefinition* WornItem(const PlayerClass& playerClass, PlayerEquipSlotType slot) {
    // A usable item is looked up only where no equipable one is worn. Fists end the search with
    // nothing, so their slot is drawn as empty.
    if (const EquipableItem* item = playerClass.GetEquippedItem(slot)) return item->IsFists() ? nullptr : item;
    return playerClass.GetEquippedUsableItem(slot);
}

}

void UIInventoryScreen::Describe(Type<UIInventoryScreen>& type) {
    type.Base<GameScreen>();
    type.Field("dialogBox", &UIInventoryScreen::m_dialogBox);
    type.Field("statData", &UIInventoryScreen::m_statData);
    type.Field("classIcon", &UIInventoryScreen::m_classIcon);
    type.Field("className", &UIInventoryScreen::m_className);
    type.Field("goldField", &UIInventoryScreen::m_goldField);
    type.Field("details", &UIInventoryScreen::m_details);
    type.Field("inventoryPage", &UIInventoryScreen::m_inventoryPage);
    type.Field("dropSlot", &UIInventoryScreen::m_dropSlot);
    type.Field("statFieldTemplate", &UIInventoryScreen::m_statFieldTemplate);
    type.Field("equipSlots", &UIInventoryScreen::m_equipSlots);
    type.Field("itemSlots", &UIInventoryScreen::m_itemSlots);
    type.Field("itemTabs", &UIInventoryScreen::m_itemTabs);
    type.Message("ShowNextInventoryPage", &UIInventoryScreen::ShowNextInventoryPage);
    type.Message("ShowPreviousInventoryPage", &UIInventoryScreen::ShowPreviousInventoryPage);
    type.Message("ShowNextPlayerClass", &UIInventoryScreen::ShowNextPlayerClass);
    type.Message("ShowPreviousPlayerClass", &UIInventoryScreen::ShowPreviousPlayerClass);
}

void UIInventoryScreen::ShowNextPlayerClass() {
    ShowClass(GetNextPlayerClass(m_playerClass->Type()));
}

void UIInventoryScreen::ShowPreviousPlayerClass() {
    ShowClass(GetPreviousPlayerClass(m_playerClass->Type()));
}

// Asking for the kind already shown does nothing, so a selected carried item stays selected. A
// real change goes through ShowPage, which drops that selection.
void UIInventoryScreen::ShowContent(ItemType kind) {
    if (kind != m_currentContent) ShowPage(kind, m_currentPage);
}

void UIInventoryScreen::OnStart() {
    m_inventory = Player().GetInventory();
    m_inventory->GoldValueChanged.Add(m_goldField.Get(), &Text::SetNumber);
    m_inventory->SlotChanged.Add(this, &UIInventoryScreen::HandleItemSlotChanged);
    // Ignored while the screen is closed, because OnEnter draws the equipment afresh.
    // HandleItemSlotChanged does the same for carried slots.
    m_inventory->ConflictingItemUnequipped.Add(this, [this] {
        if (IsOpen()) UpdateEquipment();
    });
    ListenToWidgets();
    CreateStatFields();
}

void UIInventoryScreen::OnEnter() {
    GameScreen::OnEnter();
    m_goldField->SetNumber(m_inventory->Gold());
    // The class must be set before the page: drawing a slot can lead to Select, which reads
    // m_playerClass.
    ShowClass(Player().CurrentClass()->Type());
    ShowPage(ItemType::Usable, 0);
}

void UIInventoryScreen::OnExit() {
    GameScreen::OnExit();
    // Letting go of the bag here makes the first drop of the next visit create a new one.
    m_lootBag = nullptr;
    Select(nullptr);
}

void UIInventoryScreen::ListenToWidgets() {
    const auto select = [this](UIInventorySlot& slot) { Select(&slot); };
    for (int id = 0; UIInventoryEquipSlot * slot : m_equipSlots) {
        slot->SetID(id++);
        slot->Clicked.Add(this, select);
        // Worn equipment can only be put back among equipables, so the page turns to them as soon
        // as the drag starts. ShowPage abandons the drags of carried slots alone, so this drag
        // survives the change.
        slot->DragStarted.Add(this, [this] { ShowContent(ItemType::Equipable); });
        slot->OnEquip.Add(this, &UIInventoryScreen::Equip);
    }
    // The ID is both the index in m_itemSlots and the place on the inventory page.
    // HandleItemSlotChanged relies on the two being equal.
    for (int id = 0; UIInventoryItemSlot * slot : m_itemSlots) {
        slot->SetID(id++);
        slot->Clicked.Add(this, select);
        slot->DoubleClicked.Add(this, &UIInventoryScreen::Use);
        slot->ItemDropReceived.Add(this, &UIInventoryScreen::Move);
        slot->EquipDropReceived.Add(this, &UIInventoryScreen::Unequip);
    }
    for (UIInventoryItemTab* tab : m_itemTabs) {
        tab->Clicked.Add(this, [this](UIInventoryItemTab& clicked) { ShowContent(clicked.Content()); });
        ContentChanged.Add(tab, &UIInventoryItemTab::OnContentChanged);
    }
    m_dropSlot->OnDropInventoryItem.Add(this, &UIInventoryScreen::DropCarried);
    m_dropSlot->OnDropEquippedItem.Add(this, &UIInventoryScreen::DropWorn);
}

void UIInventoryScreen::CreateStatFields() {
    // A line whose type names no CharacterStatID is skipped and gets no field.
    for (const XmlElement& line : ReadLines(*m_statData, "Stat"))
        if (const auto id = Utility::ToEnum<CharacterStatID>(line.Attribute("type")))
            m_statFields.emplace_back(AddLine(*m_statFieldTemplate).GetComponent<UIInventoryStatField>())
                ->Initialize(*id, std::string(line.Attribute("content")));
}

void UIInventoryScreen::ShowClass(PlayerClassType type) {
    // A drag of worn equipment belongs to the class being left, and Unequip and DropWorn would
    // apply it to the new one. Drags of carried items go on, since the inventory is not tied to a
    // class.
    for (UIInventoryEquipSlot* slot : m_equipSlots) slot->AbandonDrag();
    m_playerClass = Player().ClassManager().GetPlayerClass(type);
    m_classIcon->SetSprite(m_playerClass->Icon());
    m_className->SetText(EnumName(type));
    // A carried item stays selected, and is judged anew for this class.
    Select(dynamic_cast<UIInventoryItemSlot*>(m_selectedSlot.Get()));
    UpdateEquipment();
}

void UIInventoryScreen::ShowPage(ItemType kind, int page) {
    // A carried slot is known only by its place on the shown page, so a drag kept across the
    // change would act on whatever lies there next.
    for (UIInventoryItemSlot* slot : m_itemSlots) slot->AbandonDrag();
    m_currentContent = kind;
    m_currentPage = page;
    // Pages count from 0 but are shown from 1: page 0 of 4 reads "1/4".
    m_inventoryPage->SetText(fmt::format("{0}/{1}", page + 1, m_inventory->GetPageCount(kind)));
    // The cast yields null for a carried slot, so that selection is dropped with its page, while a
    // selected equipment slot stays selected.
    Select(dynamic_cast<UIInventoryEquipSlot*>(m_selectedSlot.Get()));
    for (UIInventoryItemSlot* slot : m_itemSlots) UpdateItemSlot(*slot);
    ContentChanged(kind);
}

void UIInventoryScreen::TurnPage(int step) {
    const int page = m_currentPage + step;
    // Turning past either end does nothing. With 3 pages, a step of 1 from page 2 gives 3 and is
    // refused.
    if (page >= 0 && page < m_inventory->GetPageCount(m_currentContent)) ShowPage(m_currentContent, page);
}

void UIInventoryScreen::UpdateEquipment() {
    for (UIInventoryEquipSlot* slot : m_equipSlots) {
        slot->SetContent(WornItem(*m_playerClass, slot->EquipType()));
        // Selecting the slot again refreshes the details for its new item, or clears them if the
        // slot is now empty.
        if (slot == m_selectedSlot) Select(slot);
    }
    for (UIInventoryStatField* field : m_statFields) field->UpdateContent(*m_playerClass);
}

void UIInventoryScreen::UpdateItemSlot(UIInventoryItemSlot& slot) {
    // The kind, page and slot ID together give the item's ID; if that has no definition, the slot
    // is hidden.
    const int id = m_inventory->GetSlotID(m_currentContent, m_currentPage, slot.ID());
    if (const ItemDefinition* item = FindItemDefinition(m_currentContent, id))
        slot.Show(m_currentContent, *item, StackSize(slot));
    else
        slot.Hide();
    if (&slot == m_selectedSlot) Select(&slot);
}

void UIInventoryScreen::HandleItemSlotChanged(ItemType kind, int /*id*/, int page, int slot) {
    // Changes to another page or kind need no drawing now, because ShowPage reads every slot again
    // when it is turned to.
    if (IsOpen() && kind == m_currentContent && page == m_currentPage) UpdateItemSlot(*m_itemSlots.at(slot));
}

// Also called for the slot that is already selected, to refresh its details after its item or the
// shown class has changed. A slot without an item counts as none, so the selection never rests on
// an empty slot.
void UIInventoryScreen::Select(UIInventorySlot* slot) {
    if (m_selectedSlot) m_selectedSlot->OnDeselected();
    m_selectedSlot = slot && slot->Item() ? slot : nullptr;
    if (!m_selectedSlot) return m_details->Hide();

    slot->OnSelected();
    m_details->Show(slot->Content(), slot->ContentID(),
                    UIItemDetails::Viewer{m_playerClass->Type(), Player().GetCharacter().Level()});
}

void UIInventoryScreen::Use(UIInventoryItemSlot& slot) {
    const UsableItem* item = UsableIn(slot);
    // A double tap on anything but a usable item merely selects it.
    if (!item) return Select(&slot);
    if (!item->CanBeUsed() || !m_inventory->UseItem(m_playerClass->Type(), m_currentPage, slot.ID())) return;

    // Using up the last of a stack can hide the slot during UseItem. The selection is then left
    // alone, as selecting a slot without an item would clear it.
    if (!slot.IsHidden()) Select(&slot);
    UpdateEquipment();
    Audio::Play(item->inventoryUseSoundGroup);
}

void UIInventoryScreen::Move(UIInventoryItemSlot& source, UIInventoryItemSlot& destination) {
    const ItemDefinition& item = *source.Item();
    const UsableItem* usable = UsableIn(source);
    // A quest item's stack cannot be emptied, so merging would copy it.
    const bool merges = usable && destination.Item() == usable && usable->CanBeDestroyed();
    const bool moves = destination.IsHidden();

    // The count that AddUsableItem returns stays behind in the source. If 8 are dragged and 3 come
    // back, the source keeps 3; if 0 come back, it is emptied.
    if (merges)
        SetStackSize(source, m_inventory->AddUsableItem(item.id, StackSize(source), m_currentPage, destination.ID()));
    if (moves) m_inventory->SwapSlots(m_currentContent, m_currentPage, source.ID(), destination.ID());
    if (merges || moves) Audio::Play(item.inventorySoundGroup);
    // Reached even when nothing moved, so dropping on a different item just selects that item.
    Select(&destination);
}

void UIInventoryScreen::Equip(UIInventoryEquipSlot& equipSlot, UIInventoryItemSlot& itemSlot) {
    const bool isMountSlot = equipSlot.EquipType() == PlayerEquipSlotType::Mount;
    // Checked before anything changes, and the one refusal here that is explained to the player.
    if (isMountSlot && Player().IsRiding()) {
        m_dialogBox->Open("You can't change the mount while riding it!", UIDialogBox::ButtonLayout::OK);
        return;
    }

    // The source slot must hold an item. Its definition is kept now because the slot may show
    // something else once TryEquip succeeds.
    const ItemDefinition& item = *itemSlot.Item();
    const EquipableItem* equipable = EquipableIn(itemSlot);
    if (!TryEquip(equipSlot.EquipType(), itemSlot)) return;

    if (isMountSlot) HorseManager::SetAllowHorseSummoning(true);
    if (equipable) RebuildFigureFor(*equipable);
    UpdateEquipment();
    // Has to follow UpdateEquipment, which gives the equipment slot its new item; before that,
    // Select might find the slot empty or show the old item.
    Select(&equipSlot);
    Audio::Play(item.equipSoundGroup);
}

// Compatibility is tested first, so the inventory is not asked to equip an item that does not suit
// the slot. An item that is not equipable is taken to be usable, so the slot must not be empty.
bool UIInventoryScreen::TryEquip(PlayerEquipSlotType slotType, const UIInventoryItemSlot& itemSlot) {
    if (const EquipableItem* item = EquipableIn(itemSlot))
        return PlayerEquipUtils::IsItemCompatibleWithSlot(*item, slotType) &&
               m_inventory->EquipItem(m_playerClass->Type(), slotType, m_currentPage, itemSlot.ID());
    return PlayerEquipUtils::IsItemCompatibleWithSlot(*UsableIn(itemSlot), slotType) &&
           m_inventory->EquipUsableItem(m_playerClass->Type(), slotType, m_currentPage, itemSlot.ID());
}

void UIInventoryScreen::Unequip(UIInventoryEquipSlot& equipSlot, UIInventoryItemSlot& itemSlot) {
    const EquipableItem* item = EquipableIn(equipSlot);
    // A usable item worn in a slot stops here, so it cannot be taken off by dragging it to the
    // inventory.
    if (!item || !m_inventory->UnequipItem(m_playerClass->Type(), equipSlot.EquipType(), m_currentPage, itemSlot.ID()))
        return;

    RebuildFigureFor(*item);
    UpdateEquipment();
    Select(&itemSlot);
    Audio::Play(item->inventorySoundGroup);
}

void UIInventoryScreen::DropCarried(UIInventoryItemSlot& slot) {
    const ItemDefinition& item = *slot.Item();
    if (const EquipableItem* equipable = EquipableIn(slot)) {
        // The item goes into the bag before it leaves the inventory, so a refusal by the bag loses
        // nothing.
        if (!GetLootBag().AddEquipableItem(*equipable)) return;
        m_inventory->DestroyInventoryItemInSlot(ItemType::Equipable, m_currentPage, slot.ID());
    } else {
        const UsableItem& usable = *UsableIn(slot);
        if (!usable.CanBeDropped()) return;
        if (usable.type == UsableType::Mount) TakeOffMount();
        // What the bag hands back stays in the slot: if 20 are dropped and 5 are returned, 5
        // remain; if none are, the slot is emptied.
        SetStackSize(slot, GetLootBag().AddUsableItem(usable, StackSize(slot)));
    }
    Audio::Play(item.inventorySoundGroup);
}

void UIInventoryScreen::DropWorn(UIInventoryEquipSlot& slot) {
    const EquipableItem* item = EquipableIn(slot);
    if (!item || !GetLootBag().AddEquipableItem(*item)) return;

    // The definition found above outlives this call, and is still needed for the figure and the
    // sound.
    m_inventory->DestroyEquippedItem(m_playerClass->Type(), slot.EquipType());
    RebuildFigureFor(*item);
    UpdateEquipment();
    Audio::Play(item->inventorySoundGroup);
}

// The counterpart of equipping a mount in Equip, which allows summoning again. The class is
// changed directly here, so the equipment has to be redrawn as well.
void UIInventoryScreen::TakeOffMount() {
    HorseManager::SetAllowHorseSummoning(false);
    PlayerEquipUtils::UnquipItem(*m_playerClass, PlayerEquipSlotType::Mount);
    UpdateEquipment();
}

int UIInventoryScreen::StackSize(const UIInventoryItemSlot& slot) const {
    return m_inventory->GetSlotStackSize(m_currentContent, m_currentPage, slot.ID());
}

// Works on usable items only, whatever kind is shown, so callers must have checked that the slot
// holds one.
void UIInventoryScreen::SetStackSize(const UIInventoryItemSlot& slot, int size) {
    if (size > 0)
        m_inventory->ChangeUsableItemStackSize(size, m_currentPage, slot.ID());
    else
        m_inventory->DestroyInventoryItemInSlot(ItemType::Usable, m_currentPage, slot.ID());
}

void UIInventoryScreen::RebuildFigureFor(const EquipableItem& item) {
    if (item.IsArmor()) StartLastingRoutine(GenerateAvatarAsync(m_playerClass));
}

// Takes its own reference to the class, because the player may turn to another class before the
// next frame, and the figure must be built for the one whose armour changed.
Routine UIInventoryScreen::GenerateAvatarAsync(Ref<PlayerClass> playerClass) {
    co_await NextFrame();
    PlayerAvatarUtils::GenerateAvatar(*playerClass);
}

ItemContainer& UIInventoryScreen::GetLootBag() {
    // A full bag is replaced rather than refused, so one visit can leave several bags behind.
    if (!m_lootBag || m_lootBag->IsFull()) m_lootBag = m_inventory->CreateLootBag();
    return *m_lootBag;
}

}
