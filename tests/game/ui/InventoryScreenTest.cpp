/*
 * Works the inventory screen by taps and drags and checks the bag, the worn gear and the loot bags
 * in the scene. The fixture opens the screen before the test body runs, so items are added while
 * it is already showing and it has to follow the bag. Slots are named from 1 on the screen and
 * counted from 0 in the bag.
 */
#include "HeroScreenTest.h"
#include "game/core/items/ItemContainer.h"
#include "game/core/time/TimeManager.h"
#include "game/player/horse/HorseManager.h"

namespace Velmorian {
namespace {

using enum ItemType;

class InventoryScreenTest : public HeroScreenTest {
protected:
    InventoryScreenTest() { TapKey("I"); }

    static int SizeAt(int slot) { return Bag().GetSlotStackSize(Usable, 0, slot); }
    static std::size_t LootBags() { return Scenes::FindAll<ItemContainer>().size(); }
};

TEST_F(InventoryScreenTest, PausesAndFreesTheMouseUntilClosedByItsButtonOrItsKey) {
    EXPECT_TRUE(TimeManager::IsPaused());
    EXPECT_FALSE(Screen::IsCursorLocked());
    Click("Close");
    EXPECT_FALSE(TimeManager::IsPaused());
    EXPECT_TRUE(Screen::IsCursorLocked());

    TapKey("I");
    EXPECT_TRUE(TimeManager::IsPaused());
    TapKey("I");
    EXPECT_FALSE(TimeManager::IsPaused());
    EXPECT_TRUE(Screen::IsCursorLocked());
}

TEST_F(InventoryScreenTest, StacksMoveAndMergeButOtherItemsStay) {
    Bag().AddUsableItem(POTION, 10, 0, 0);
    Bag().AddUsableItem(POTION, 12, 0, 1);
    Bag().AddUsableItem(PELT, 2, 0, 2);
    // A potion stack holds 15, so the 12 take 3 of the 10 and 7 stay where they were.
    DragOnto("Slot 1", "Slot 2");
    EXPECT_EQ(SizeAt(0), 7);
    EXPECT_EQ(SizeAt(1), 15);

    // The pelts refuse the potions, but the slot dropped on is still the one whose details are
    // shown. The next drag finds the 7 potions unmoved.
    DragOnto("Slot 1", "Slot 3");
    EXPECT_EQ(TextOf("Name"), "Wolf Pelt");
    DragOnto("Slot 1", "Slot 4");
    EXPECT_TRUE(Bag().IsSlotEmpty(Usable, 0, 0));
    EXPECT_EQ(SizeAt(3), 7);
}

TEST_F(InventoryScreenTest, QuestItemsAreNeitherMergedNorDropped) {
    // Only an item that stacks could be copied by a merge.
    const_cast<UsableItem*>(ItemDatabase::GetUsable(LETTER))->maxStackSize = 5;
    // Page and slot are given so that the two letters lie in separate stacks, although one stack
    // could now hold both.
    Bag().AddUsableItem(LETTER, 1, 0, 0);
    Bag().AddUsableItem(LETTER, 1, 0, 1);
    DragOnto("Slot 1", "Slot 2");
    DragOnto("Slot 1", "Drop");
    EXPECT_EQ(Carried(LETTER), 2);
    EXPECT_EQ(LootBags(), 0u);
}

TEST_F(InventoryScreenTest, SlowTapsSelectAndADoubleTapUsesTheLastUnitCleanly) {
    // Puts the last use far back, so that no cooldown can hold up the potion.
    ItemDatabase::GetUsable(POTION)->SetLastUseTime(-100.0f);
    Bag().AddUsableItem(POTION, 1);
    Warrior().SetHealth(10);
    for (int tap = 0; tap < 2; ++tap) {
        Click("Slot 1");
        // The wait keeps the two taps from counting as a double tap, and the last one from pairing
        // with the first tap below.
        RunFor(0.3f);
    }
    EXPECT_EQ(TextOf("Name"), "Health Potion");
    EXPECT_EQ(Carried(POTION), 1);

    Click("Slot 1");
    Click("Slot 1");
    EXPECT_EQ(Warrior().Health(), 90);
    // Changing the class redraws the screen, which must not bring back details of the potion that
    // was used up.
    Click("Next Class");
    EXPECT_FALSE(Shows("Health Potion"));
}

TEST_F(InventoryScreenTest, EquippingTestsSlotClassAndLevelOfTheClassShown) {
    for (const int id : {CUTLASSES, KNIGHTS_SWORD, BOW}) Bag().AddEquipableItem(id);
    Click("Gear");
    // Three refusals: the cutlasses are no helmet, the knight's sword asks for too high a level,
    // and the bow is not for the Warrior.
    DragOnto("Slot 1", "helmet");
    DragOnto("Slot 2", "weapon");
    DragOnto("Slot 3", "weapon");
    EXPECT_EQ(Warrior().weapon->id, SWORD);
    EXPECT_FALSE(Warrior().helmet);

    Click("weapon");
    // The worn sword goes to the slot the cutlasses leave, and the details change from the sword
    // to what is now worn.
    DragOnto("Slot 1", "weapon");
    EXPECT_EQ(Warrior().weapon->id, CUTLASSES);
    EXPECT_EQ(Bag().GetSlotID(Equipable, 0, 0), SWORD);
    EXPECT_EQ(TextOf("Name"), "Twin Cutlasses");

    Click("Next Class");
    // The bow refused above is accepted here, because the test goes by the class shown, now the
    // Ranger.
    DragOnto("Slot 3", "spare_weapon");
    EXPECT_EQ(Player().ClassManager().Ranger().quickSwapWeapon->id, BOW);
}

TEST_F(InventoryScreenTest, UnequippingNeedsAnEmptySlotAndLeavesTheFists) {
    Bag().AddEquipableItem(BOW);
    // The bow lies in Slot 1 and the Warrior cannot wear it, so the two cannot change places and
    // the sword stays on.
    DragOnto("weapon", "Slot 1");
    EXPECT_EQ(Warrior().weapon->id, SWORD);

    DragOnto("weapon", "Slot 2");
    // What is worn now is the fists, which are no item to be put away. The mount cannot be moved
    // to the bag either.
    DragOnto("weapon", "Slot 3");
    DragOnto("mount", "Slot 3");
    EXPECT_TRUE(Warrior().weapon->IsFists());
    EXPECT_EQ(Bag().GetSlotID(Equipable, 0, 1), SWORD);
    EXPECT_TRUE(Bag().IsSlotEmpty(Equipable, 0, 2));
}

TEST_F(InventoryScreenTest, DropsShareABagUntilTheScreenIsClosed) {
    Bag().AddUsableItem(PELT, 3);
    Bag().AddUsableItem(GREY_HORSE, 1);
    DragOnto("Slot 1", "Drop");
    DragOnto("shield", "Drop");
    ASSERT_EQ(LootBags(), 1u);
    EXPECT_EQ(Scenes::Find<ItemContainer>()->Pages()[0].items[0].stackSize, 3);
    EXPECT_FALSE(Warrior().shield);

    Click("Close");
    TapKey("I");
    // The horse is still in Slot 2: the bag keeps its gaps when the pelts before it are gone.
    DragOnto("Slot 2", "Drop");
    EXPECT_EQ(LootBags(), 2u);
    // The horse was dropped with the Warrior shown, yet the Mage has lost the mount too.
    EXPECT_FALSE(Player().ClassManager().Mage().mount);
    EXPECT_FALSE(HorseManager::AllowHorseSummoning());
}

TEST_F(InventoryScreenTest, InterruptedDragMovesNothing) {
    // Pelts, potions and the bow each lie in a Slot 1, on different pages or tabs. A drag that
    // remembered only the slot would move the wrong item after the view has changed.
    Bag().AddUsableItem(PELT, 3, 0, 0);
    Bag().AddUsableItem(POTION, 2, 1, 0);
    Bag().AddEquipableItem(BOW);
    const int rangersWeapon = Player().ClassManager().Ranger().weapon->id;
    // What another finger or a key does while the first drags, and what puts the screen back as it was.
    const std::tuple<const char*, const char*, const char*> interruptions[] = {
        {"Slot 1", "Escape", "I"},
        {"Slot 1", "Next Page", "Previous Page"},
        {"Slot 1", "Gear", "Items"},
        {"weapon", "Next Class", "Previous Class"},
    };
    const Vec2 drop = CenterOf(Shown("Drop"));
    for (const auto& [source, interruption, undo] : interruptions) {
        SCOPED_TRACE(interruption);
        // Pointer 1 holds the drag throughout, so that Click can tap with another one meanwhile.
        Down(CenterOf(Shown(source)), 1);
        Move(drop, 1);
        if (std::string_view(interruption) == "Escape")
            TapKey("Escape");
        else
            Click(interruption);
        // Released over Drop, where a drag still alive would leave a loot bag.
        Up(drop, 1);
        EXPECT_THROW(Shown("Drag Icon"), std::runtime_error);
        if (std::string_view(undo) == "I")
            TapKey(undo);  // Escape closed the screen, and its key opens it again.
        else
            Click(undo);
        if (std::string_view(source) == "weapon") Click("Items");
    }
    EXPECT_EQ(Carried(PELT), 3);
    EXPECT_EQ(Carried(POTION), 2);
    EXPECT_EQ(Bag().GetNumberOfItems(Equipable, BOW), 1);
    EXPECT_EQ(Warrior().weapon->id, SWORD);
    EXPECT_EQ(Player().ClassManager().Ranger().weapon->id, rangersWeapon);
    EXPECT_EQ(LootBags(), 0u);
}

}
}
