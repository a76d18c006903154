/*
 * Drives the window that moves items between a chest and the hero's bag with real clicks, and
 * compares the texts it shows with the contents of both sides. OpenWith has to run before
 * MoveWhole and Left, since it spawns the chest and the window they work on; the tests fill the
 * bag before it, so that the window opens on the finished state. Slots on the screen count from 1,
 * those of Left from 0.
 */
#include "HeroScreenTest.h"
#include "game/core/items/ItemContainer.h"
#include "game/core/time/TimeManager.h"
#include "game/ui/screens/UIItemContainerScreen.h"

namespace Velmorian {
namespace {

class ContainerScreenTest : public HeroScreenTest {
protected:
    /// Each entry is an item's key, or { key, count }.
    void OpenWith(const std::string& entries, int slots = 30) {
        chest =
            Spawn(fmt::format("return object 'Chest' {{ ItemContainer {{ maxSlotsPerPage = {}, pages = {{ {{ items = "
                              "require('lib/items').stacks {{ {} }} }} }} }} }}",
                              slots, entries))
                .GetComponent<ItemContainer>();
        screen = Instantiate(*Assets::Load<GameObject>("ui/container_window"))
                     .GetComponentInChildren<UIItemContainerScreen>();
        screen->SetItemContainer(chest);
        Tick(3);
    }

    /// Leaves just so many usable slots free.
    static void FillBag(int free) { Bag().AddUsableItem(PELT, 20 * (3 * Bag().MaxSlotsPerPage() - free)); }

    // The popup starts at the whole stack, so accepting it unchanged moves everything. Where no
    // question comes up, the click on Move has already done the work.
    void MoveWhole(std::string_view slot) {
        Click(slot);
        Click("Move");
        if (Shows("How many?")) Click("Accept");
    }
    int Left(int slot) const { return chest->Pages()[0].items[slot].stackSize; }

    Ref<ItemContainer> chest;
    Ref<UIItemContainerScreen> screen;
};

TEST_F(ContainerScreenTest, TakesOverFromTheHUDAndGivesItBack) {
    OpenWith("'wolf_fang'");
    int closings = 0;
    screen->Closed.Add(nullptr, [&] { ++closings; });
    EXPECT_TRUE(TimeManager::IsPaused());
    EXPECT_FALSE(Player().UI()->IsActive());
    EXPECT_FALSE(Screen::IsCursorLocked());

    TapKey("Escape");
    Tick(2);
    EXPECT_EQ(closings, 1);
    // The Ref turns false because closing destroys the window instead of hiding it.
    EXPECT_FALSE(screen);
    EXPECT_FALSE(TimeManager::IsPaused());
    EXPECT_TRUE(Screen::IsCursorLocked());
}

TEST_F(ContainerScreenTest, WhatDoesNotFitStaysAndIsReported) {
    Bag().AddUsableItem(POTION, 12);
    // The slot spared here is the one the 12 potions already lie in, so there is room only to top
    // that stack up to 15: 3 of the chest's 12 go over and 9 stay.
    FillBag(1);
    OpenWith("{ 'health_potion', 12 }");
    MoveWhole("Slot 1");
    EXPECT_EQ(Carried(POTION), 15);
    EXPECT_EQ(TextOf("Slot 1"), "x9");
    EXPECT_EQ(TextOf("Message"), "You don't have enough free space in the inventory to take the desired quantity.");

    // The message holds the window: neither its tabs nor its key answer.
    Click("Give");
    TapKey("Escape");
    Click("OK");
    // This caption shows that the window is still open and still on its taking side.
    EXPECT_EQ(TextOf("Move All"), "Take All");
}

TEST_F(ContainerScreenTest, QuestItemsAreTakenUnitByUnit) {
    FillBag(3);
    OpenWith("{ 'sealed_letter', 5 }, 'short_sword'");
    // Each letter needs a slot of its own, so three free slots take three of the five.
    MoveWhole("Slot 1");
    EXPECT_EQ(Carried(LETTER), 3);
    EXPECT_EQ(Left(0), 2);

    Click("OK");
    Click("Move All");
    EXPECT_EQ(Left(0), 2);
    EXPECT_EQ(Left(1), 1) << "taking all stops at the first stack that does not fit";
}

TEST_F(ContainerScreenTest, DoubleGoldDoublesOnlyGold) {
    Bag().SetDoubleGold(true);
    OpenWith("{ 'gold', 40 }, { 'health_potion', 5 }");
    // The chest already shows the 40 gold doubled; taking it must not double it again to 160.
    EXPECT_EQ(TextOf("Slot 1"), "x80");
    EXPECT_EQ(TextOf("Slot 2"), "x5");
    Click("Move All");
    EXPECT_EQ(TextOf("Gold"), "80");
    EXPECT_TRUE(chest->IsEmpty());
}

TEST_F(ContainerScreenTest, ViewClosesItsGapsAndFallsBackWhenEmptied) {
    std::string swords;
    for (int count = 0; count < 20; ++count) swords += "'short_sword', ";
    OpenWith(swords + "{ 'wolf_fang', 2 }, { 'wolf_pelt', 3 }");
    // The fangs are the 21st stack and so start on the second page. With one sword gone they move
    // up to Slot 20 of the first, and the pelts are left alone on page two.
    MoveWhole("Slot 5");
    EXPECT_EQ(TextOf("Slot 20"), "x2");

    Click("Next Page");
    // There is no third page, so the second click has to leave the view where it is.
    Click("Next Page");
    MoveWhole("Slot 1");
    EXPECT_EQ(Carried(PELT), 3);
    EXPECT_EQ(TextOf("Page"), "1/1");
    EXPECT_EQ(TextOf("Slot 20"), "x2");
}

TEST_F(ContainerScreenTest, GivingKeepsQuestItemsAndStopsWhenFull) {
    Bag().AddUsableItem(LETTER, 1);
    Bag().AddUsableItem(PELT, 4);
    Bag().AddEquipableItem(SWORD, 2);
    OpenWith("", 2);
    Click("Give");
    MoveWhole("Slot 1");
    EXPECT_TRUE(Shows("is a quest item and can't be removed"));
    Click("OK");

    // Passes over the letter and stores the 4 pelts; one sword then fills the chest's second and
    // last slot. The other sword stays behind the letter, as Slot 2.
    Click("Move All");
    EXPECT_EQ(Carried(LETTER), 1);
    EXPECT_EQ(Left(0), 4);
    MoveWhole("Slot 2");
    EXPECT_EQ(TextOf("Message"), "The container doesn't have enough free space for you to store this item.");
    EXPECT_EQ(Bag().GetNumberOfItems(ItemType::Equipable, SWORD), 1);
}

}
}
