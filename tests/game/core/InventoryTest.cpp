/*
 * Drives the hero's pack through its public calls and checks what they return, what the slots then
 * hold and which slot events were raised. One fixture records slot events from set-up on and hands
 * over the list while emptying it, so a test discards the events of its own preparation by taking
 * them before the part it checks. The other plays thousands of random moves between the pack, a
 * chest and the three classes. It books what the calls reported in a ledger and compares that with
 * a fresh count after every step. Items are looked up by name, so expected numbers such as 15
 * potions to a stack rest on the item data.
 */
#include "HeroTest.h"

#include "engine/dialogue/Dialogue.h"
#include "game/core/classes/PlayerEquipUtils.h"
#include "game/core/items/ItemContainer.h"
#include "game/core/time/TimeManager.h"
#include "game/world/saving/PlayerDataCollector.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/SaveState.h"

namespace Velmorian {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ItemType USABLE = ItemType::Usable, EQUIPABLE = ItemType::Equipable;
constexpr PlayerClassType WARRIOR = PlayerClassType::Warrior;
constexpr int HUGE_AMOUNT = std::numeric_limits<int>::max();

// Keeps slot events in the order they were raised, so a test can check order and number together.
// The item type and the third argument of the event are dropped, so equal slot indices on
// different pages look alike here.
class InventoryTest : public HeroTest {
protected:
    /// The slot's id and its index on the first page.
    using Change = std::pair<int, int>;

    void SetUp() override {
        HeroTest::SetUp();
        Pack().SlotChanged.Add(&Pack(), [this](ItemType, int id, int, int slot) { m_changes.emplace_back(id, slot); });
    }

    // Leaves an empty list behind, so two calls in a row never report the same event twice.
    std::vector<Change> TakeChanges() { return std::exchange(m_changes, {}); }

private:
    std::vector<Change> m_changes;
};

// Ten potions wait in slot 1 while slot 0 is empty. Adding 20 puts 15 into slot 0 first and the
// other 5 into slot 1, which makes two full stacks of 15.
TEST_F(InventoryTest, StacksFillInSlotOrderAndTheRestComesBack) {
    const int potion = Usable("health_potion").id;
    Pack().AddUsableItem(potion, 10, 0, 1);
    TakeChanges();
    EXPECT_EQ(Pack().AddUsableItem(potion, 20), 0);
    EXPECT_THAT(TakeChanges(), ElementsAre(Change{potion, 0}, Change{potion, 1}));
    EXPECT_EQ(Pack().GetSlotStackSize(USABLE, 0, 1), 15);

    // With the other slots filled, removing 17 of the 30 potions leaves room for exactly 17 more.
    // Offering the largest int must then return that value less 17, so the space sum may not
    // overflow on the way.
    FillPack();
    Pack().DestroyUsableItems(potion, 17);
    EXPECT_TRUE(Pack().HasEnoughSpaceForItems(USABLE, potion, 17));
    EXPECT_FALSE(Pack().HasEnoughSpaceForItems(USABLE, potion, 18));
    EXPECT_EQ(Pack().AddUsableItem(potion, HUGE_AMOUNT), HUGE_AMOUNT - 17);
    EXPECT_EQ(Pack().GetNumberOfItems(USABLE, potion), 30);
}

// Refused calls report in their own ways: an add hands back the whole amount, a question or use
// answers false, and the stack size of a slot outside the page is -1. The closing check covers all
// of them, as none may raise a slot event.
TEST_F(InventoryTest, BadIdsAmountsAndIndicesChangeNothing) {
    const int potion = Usable("health_potion").id;
    EXPECT_EQ(Pack().AddUsableItem(9999, 4), 4);
    EXPECT_EQ(Pack().AddUsableItem(potion, 4, 0, -1), 4);
    Pack().AddUsableItem(potion, -4);
    EXPECT_EQ(Pack().AddEquipableItem(9999, 2), 2);
    // With one argument the answer is whether the item went in, so false is a refusal; the
    // two-argument form above returns the number left over.
    EXPECT_FALSE(Pack().AddEquipableItem(ItemDatabase::FistsItemID()));
    EXPECT_FALSE(Pack().HasEnoughSpaceForItems(USABLE, 9999, 1));
    EXPECT_FALSE(Pack().HasItems(USABLE, Inventory::EMPTY_ID, 1));
    EXPECT_FALSE(Pack().UseItem(WARRIOR, 99, 0));
    Pack().ChangeUsableItemStackSize(5, 0, 0);
    Pack().SwapSlots(USABLE, 0, 0, 99);
    EXPECT_EQ(Pack().GetSlotStackSize(USABLE, 0, 99), -1);
    EXPECT_THAT(TakeChanges(), IsEmpty());
}

// Adding zero or a negative amount raises no event. Removing 3 from nothing gives -3, then 10 gold
// counted double gives -3 + 20 = 17, and the huge amount stops at the largest int instead of
// wrapping. Gold added as an item goes to the total and takes no slot.
TEST_F(InventoryTest, GoldDoublesAndStopsAtTheEndOfItsRange) {
    std::vector<int> totals;
    Pack().GoldValueChanged.Add(&Pack(), [&](int total) { totals.push_back(total); });
    Pack().AddGold(0);
    Pack().AddGold(-5);
    Pack().RemoveGold(3);
    Pack().SetDoubleGold(true);
    EXPECT_EQ(Pack().AddUsableItem(Usable("gold").id, 10), 0);
    Pack().AddGold(HUGE_AMOUNT);
    EXPECT_THAT(totals, ElementsAre(-3, 17, HUGE_AMOUNT));
    EXPECT_THAT(TakeChanges(), IsEmpty());
}

// A quest item is taken one at a time whatever amount is asked, so a full pack returns 1 and not
// 5. The dialogue field must stay false after that refusal and turn true once the key is really in
// the pack.
TEST_F(InventoryTest, AQuestItemCountsOneTellsTheDialogueAndLeavesOnlyOnPurpose) {
    const UsableItem& key = Usable("crypt_key");
    FillPack();
    EXPECT_EQ(Pack().AddUsableItem(key.id, 5), 1);
    EXPECT_FALSE(Dialogue::ActorField(key.actorName, key.actorField));

    Pack().ClearSlot(USABLE, 0, 0);
    EXPECT_EQ(Pack().AddUsableItem(key.id, 5), 0);
    EXPECT_TRUE(Dialogue::ActorField(key.actorName, key.actorField));
    // The two general ways of destroying items must leave a quest item alone. DestroyQuestItem
    // removes it, and answers false for an item of another kind.
    Pack().DestroyInventoryItem(USABLE, key.id, 1);
    Pack().DestroyInventoryItemInSlot(USABLE, 0, 0);
    EXPECT_EQ(Pack().GetNumberOfItems(USABLE, key.id), 1);
    EXPECT_FALSE(Pack().DestroyQuestItem(Usable("wolf_fang").id));
    EXPECT_TRUE(Pack().DestroyQuestItem(key.id));
    EXPECT_FALSE(Pack().HasUsableItem(key.id));
}

// The key goes to the cloud and not into a slot, so a refusal returns the 1 that was offered. It
// is refused both with no cloud installed and with one that is unavailable; acceptance stores the
// flag and saves once.
TEST_F(InventoryTest, AMapKeyIsOnlyTakenWhenTheCloudWillKeepIt) {
    const UsableItem& key = Usable("pass_key");
    EXPECT_EQ(Pack().AddUsableItem(key.id, 1), 1);
    FakeCloud& cloud = FakeCloud::Install();
    cloud.available = false;
    EXPECT_EQ(Pack().AddUsableItem(key.id, 1, 0, 0), 1);
    cloud.available = true;
    EXPECT_EQ(Pack().AddUsableItem(key.id, 1), 0);
    EXPECT_TRUE(cloud.GetBool(key.worldMapKeyID, false));
    EXPECT_EQ(cloud.saves, 1);
    EXPECT_THAT(TakeChanges(), IsEmpty());
}

// The two potions land in slot 0 and the elixir in slot 1. Health is set to 1 so that the healing
// shows in full as 1 + potion.health.
TEST_F(InventoryTest, APotionWaitsForItsCooldownAndItsLevel) {
    const UsableItem& potion = Usable("health_potion");
    Pack().AddUsableItem(potion.id, 2);
    Pack().AddUsableItem(Usable("royal_elixir").id, 1);
    Warrior().SetHealth(1);
    EXPECT_FALSE(Pack().UseItem(WARRIOR, 0, 1));
    EXPECT_TRUE(Pack().UseEquippedItem(WARRIOR, Slot::PrimaryUsable));
    EXPECT_EQ(Hero().Health(), 1 + potion.health);

    // This stops 0.2 seconds short of the cooldown, and the potion is still refused when asked for
    // through the mage. Another 0.4 seconds passes the end by 0.2, after which the last potion can
    // be used and its slot becomes empty.
    RunFor(float(potion.cooldown) - 0.2f, 0.1f);
    EXPECT_FALSE(Pack().UseEquippedItem(PlayerClassType::Mage, Slot::PrimaryUsable));
    RunFor(0.4f);
    TakeChanges();
    EXPECT_TRUE(Pack().UseItem(WARRIOR, 0, 0));
    EXPECT_THAT(TakeChanges(), ElementsAre(Change{Inventory::EMPTY_ID, 0}));
}

// The four items lie in slots 0 to 3, and the two refused ones raise no event. Equipping the sword
// empties slot 0, as fists leave nothing to put back. Equipping the pair from slot 1 puts the
// sword there. Taking the pair off into slot 1 then fails because the sword occupies it, while
// slot 0 is free.
TEST_F(InventoryTest, EquippingTradesPlacesWithWhatWasWorn) {
    const int sword = Gear("short_sword").id, pair = Gear("twin_cutlasses").id;
    for (const int id : {sword, pair, Gear("dawnbringer").id, Gear("hunting_bow").id}) Pack().AddEquipableItem(id);
    TakeChanges();
    EXPECT_FALSE(Pack().EquipItem(WARRIOR, Slot::Weapon, 0, 2));
    EXPECT_FALSE(Pack().EquipItem(WARRIOR, Slot::Weapon, 0, 3));
    EXPECT_TRUE(Pack().EquipItem(WARRIOR, Slot::Weapon, 0, 0));
    EXPECT_TRUE(Pack().EquipItem(WARRIOR, Slot::Weapon, 0, 1));
    EXPECT_FALSE(Pack().UnequipItem(WARRIOR, Slot::Weapon, 0, 1));
    EXPECT_TRUE(Pack().UnequipItem(WARRIOR, Slot::Weapon, 0, 0));
    EXPECT_THAT(TakeChanges(), ElementsAre(Change{Inventory::EMPTY_ID, 0}, Change{sword, 1}, Change{pair, 0}));
    EXPECT_TRUE(Warrior().weapon->IsFists());
}

// The energy potion is refused as primary because it already sits in the secondary slot from the
// start. Binding goes by item id and needs no copy in the pack, and a change for the warrior
// leaves the mage's slot as it was.
TEST_F(InventoryTest, AnItemIsBoundToOneQuickSlotAtMost) {
    EXPECT_FALSE(Pack().EquipUsableItem(WARRIOR, Slot::PrimaryUsable, ItemDatabase::EnergyPotionItemID()));
    EXPECT_FALSE(Pack().EquipUsableItem(WARRIOR, Slot::PrimaryUsable, Usable("wolf_pelt").id));
    EXPECT_FALSE(Pack().EquipUsableItem(WARRIOR, Slot::Ring, Usable("heartbloom").id));
    EXPECT_TRUE(Pack().EquipUsableItem(WARRIOR, Slot::PrimaryUsable, Usable("heartbloom").id));
    EXPECT_EQ(Mage().primaryUsable, ItemDatabase::HealthPotionItem());
}

TEST_F(InventoryTest, ARestoredClassGetsItsQuickSlotsBackAndKeepsTheStartOnesForWhatIsRefused) {
    const UsableItem *health = ItemDatabase::HealthPotionItem(), *energy = ItemDatabase::EnergyPotionItem();
    const UsableItem& bloom = Usable("heartbloom");
    SaveState state;
    Player().GetComponent<PlayerDataCollector>()->Collect(state, SavePass::Active);
    PlayerClassSaveData& record = *state.playerStorage->warriorSaveData;
    struct Case {
        int primary, secondary;
        const UsableItem *restoredPrimary, *restoredSecondary;
    };
    // The first case swaps the two start items, which would fail if each were bound in turn under
    // the rule of one slot per item. An empty id clears the slot, whereas an unknown or unsuitable
    // id leaves the start item in place.
    for (const auto& [primary, secondary, restoredPrimary, restoredSecondary] : {
             Case{energy->id, health->id, energy, health},
             Case{energy->id, Inventory::EMPTY_ID, energy, nullptr},
             Case{bloom.id, energy->id, &bloom, energy},
             Case{health->id, bloom.id, health, &bloom},
             Case{9999, Usable("wolf_pelt").id, health, energy},
         }) {
        SCOPED_TRACE(fmt::format("{} and {}", primary, secondary));
        // Put back for each case, since a refused id keeps whatever is bound at that moment, and
        // that must not be the result of the previous case.
        Warrior().primaryUsable = health;
        Warrior().secondaryUsable = energy;
        record.primaryUsable = primary;
        record.secondaryUsable = secondary;
        Player().GetComponent<PlayerDataCollector>()->Restore(state);
        EXPECT_EQ(Warrior().primaryUsable, restoredPrimary);
        EXPECT_EQ(Warrior().secondaryUsable, restoredSecondary);
    }
}

// The pages are copied and the save is taken before the pack is filled, so both must be unaffected
// by the later changes. Loading replaces the contents instead of adding to them: gold returns to
// 12, not 25.
TEST_F(InventoryTest, LoadingDealsTheSavedSlotsOutAgainWithoutSlotEvents) {
    Pack().AddGold(12);
    Pack().AddUsableItem(Usable("wolf_pelt").id, 3, 1, 4);
    Pack().AddEquipableItem(Gear("copper_ring").id, 2);
    const auto saved = Pack().Save();
    const ItemPages pages = Pack().UsableItemPages();
    FillPack();
    Pack().AddGold(1);
    TakeChanges();

    // Cutting the saved list to one entry keeps the first ring and loses the second, so a list
    // shorter than the page must load too.
    saved->equipableItems.resize(1);
    Pack().Load(*saved);
    EXPECT_EQ(Pack().Gold(), 12);
    EXPECT_EQ(ItemPageUtils::Flatten(Pack().UsableItemPages()), ItemPageUtils::Flatten(pages));
    EXPECT_EQ(Pack().GetNumberOfItems(EQUIPABLE, Gear("copper_ring").id), 1);
    EXPECT_THAT(TakeChanges(), IsEmpty());
}

// The 40 pelts need two slots, and both are filled before the first event goes out. That is why
// the fangs added inside that event land in slot 2 and not in slot 1.
TEST_F(InventoryTest, AListenerMayAddItemsInTheMiddleOfAnAdd) {
    const int pelt = Usable("wolf_pelt").id, fang = Usable("wolf_fang").id;
    Pack().SlotChanged.Add(&Pack(), [&](ItemType, int id, int, int) {
        // Without this test of the id, the fangs' own events would add fangs again without end.
        if (id == pelt) Pack().AddUsableItem(fang, 20);
    });
    Pack().AddUsableItem(pelt, 40);
    EXPECT_THAT(TakeChanges(), ElementsAre(Change{pelt, 0}, Change{fang, 2}, Change{pelt, 1}, Change{fang, 3}));
}

/// Throws operations, sensible or not, at a small inventory, the three classes and a small chest, and keeps a ledger
/// of what each operation said it did.
class LedgerTest : public HeroTest {
protected:
    using Counts = std::map<std::pair<ItemType, int>, int>;

    // The ledger starts empty, so the pack, the chest and the classes must start without items
    // that count. Few slots also make the operations run into full pages often.
    void SetUp() override {
        HeroTest::SetUp();
        m_chest = Place("object 'Chest' { ItemContainer { maxSlotsPerPage = 4, pages = { {}, {} } } }")
                      .GetComponent<ItemContainer>();
        InventorySaveData onePage;
        onePage.usableItemPageCount = onePage.equipableItemPageCount = 1;
        Pack().Load(onePage);
    }

    // Counts what really exists in pack, chest and worn gear, leaving fists out. The key holds the
    // type as well as the id because the two item families number their items separately.
    Counts Census() const {
        Counts counts;
        for (const ItemPages* pages : {&Pack().UsableItemPages(), &Pack().EquipableItemPages(), &m_chest->Pages()}) {
            for (const ItemStack& stack : ItemPageUtils::Flatten(*pages)) {
                EXPECT_EQ(stack.IsEmpty(), stack.stackSize == 0);
                if (stack.IsEmpty()) continue;
                EXPECT_LE(stack.stackSize,
                          stack.itemType == USABLE ? ItemDatabase::GetUsable(stack.id)->maxStackSize : 1);
                counts[{stack.itemType, stack.id}] += stack.stackSize;
            }
        }
        Classes().ForEachClass([&](const PlayerClass& playerClass) {
            EXPECT_NE(playerClass.weapon, nullptr);
            for (const EnumMember& slot : EnumMembers<Slot>())
                if (const auto* item = playerClass.GetEquippedItem(Slot(slot.value)); item && !item->IsFists())
                    ++counts[{EQUIPABLE, item->id}];
        });
        return counts;
    }

    // An entry that reaches zero is erased, since Census has no entries of zero and the two maps
    // are compared whole.
    void Book(ItemType type, int id, int amount) {
        if ((m_ledger[{type, id}] += amount) == 0) m_ledger.erase({type, id});
    }

    int Pick(int from, int to) { return m_random.Range(from, to + 1); }
    // The pack has one page, so one call in ten may give -1, 1 or 2, which do not exist. Index
    // goes one past the valid slots at either end.
    int Page() { return Pick(0, 9) == 0 ? Pick(-1, 2) : 0; }
    int Index() { return Pick(-1, Pack().MaxSlotsPerPage()); }

    void Acquire() {
        constexpr std::array USABLES{"health_potion", "energy_potion", "wolf_pelt", "bay_horse", "crypt_key"};
        constexpr std::array GEAR{"short_sword", "twin_cutlasses", "wooden_shield",
                                  "hunting_bow", "iron_helmet",    "copper_ring"};
        const int usable = Usable(USABLES[Pick(0, USABLES.size() - 1)]).id,
                  gear = Gear(GEAR[Pick(0, GEAR.size() - 1)]).id;
        const int amount = Pick(-2, 25);
        // If 5 keys are offered and one is taken, the call returns 0; subtracting from 5 would
        // book four keys that do not exist.
        const int asked = IsQuestItem(usable) ? 1 : amount;  // whatever the amount
        switch (Pick(0, 4)) {
        case 0: return Book(USABLE, usable, asked - Pack().AddUsableItem(usable, amount));
        case 1: return Book(USABLE, usable, asked - Pack().AddUsableItem(usable, amount, Page(), Index()));
        case 2: return Book(EQUIPABLE, gear, amount / 8 - Pack().AddEquipableItem(gear, amount / 8));
        // A true answer books one new item. Whatever was worn in its place must therefore turn up
        // elsewhere, or the count falls short.
        case 3: return Book(EQUIPABLE, gear, Pack().EquipItem(PlayerClassType(Pick(0, 2)), Slot(Pick(0, 14)), gear));
        default: return Book(EQUIPABLE, gear, m_chest->AddEquipableItem(gear));
        }
    }

    // Nothing is booked here, because changing clothes moves items and may neither create nor lose
    // one.
    void Dress() {
        PlayerClass& playerClass = Classes().GetPlayerClass(PlayerClassType(Pick(0, 2)));
        const Slot slot = Pick(0, 2) == 0 ? Slot::Weapon : Slot(Pick(0, 14));
        switch (Pick(0, 3)) {
        case 0: Pack().EquipItem(playerClass.Type(), slot, Page(), Index()); break;
        case 1: Pack().UnequipItem(playerClass.Type(), slot, Page(), Index()); break;
        case 2: Pack().UnequipItem(playerClass, slot); break;
        default: PlayerEquipUtils::QuickSwapWeapons(playerClass);
        }
    }

    void Rearrange() {
        Pack().SwapSlots(ItemType(Pick(0, 1)), Page(), Index(), Index());
        m_chest->SwapSlots(Pick(-1, 2), Pick(-1, 4), Pick(-1, 4));
        if (Pick(0, 9) == 0) Pack().Load(*Pack().Save());
        if (Pick(0, 9) == 0) m_chest->Load(*m_chest->Save(SavePass::Active));
    }

    void Store() {
        const ItemType type = ItemType(Pick(0, 1));
        const int id = Pack().GetSlotID(type, Page(), Index());
        // The container window keeps quest items in the pack.
        if (id == Inventory::EMPTY_ID || (type == USABLE && IsQuestItem(id))) return;
        // The amount can span several stacks, as it is drawn from the whole pack's count. What the
        // chest could not hold stays in the pack.
        const int amount = Pick(1, Pack().GetNumberOfItems(type, id));
        const int rest = type == USABLE ? m_chest->AddUsableItem(id, amount) : m_chest->AddEquipableItem(id, amount);
        Pack().DestroyInventoryItem(type, id, amount - rest);
    }

    // The indices stay in range because the page is read directly. The slot may be empty, and
    // after a full transfer the resize to 0 meets a slot just cleared; neither may change the
    // count.
    void Take() {
        const int page = Pick(0, 1), slot = Pick(0, 3);
        const ItemStack stack = m_chest->Pages()[page].items[slot];
        const int rest = stack.itemType == USABLE ? Pack().AddUsableItem(stack.id, stack.stackSize)
                                                  : Pack().AddEquipableItem(stack.id, 1);
        if (rest == 0) m_chest->DestroyItem(stack.itemType, page, slot);
        m_chest->ChangeUsableItemStackSize(rest, page, slot);
    }

    void Discard() {
        const ItemType type = ItemType(Pick(0, 1));
        const int page = Page(), slot = Index(), id = Pack().GetSlotID(type, page, slot);
        if (id == Inventory::EMPTY_ID) return;
        if (type == USABLE && Pack().UseItem(WARRIOR, page, slot)) return Book(type, id, -1);
        if (type == USABLE && IsQuestItem(id)) {
            Pack().DestroyInventoryItemInSlot(type, page, slot);
            Pack().DestroyInventoryItem(type, id, Pick(1, 3));
            // Both destroy calls before this must have done nothing, and half the time the census
            // checks just that. Otherwise the first stack is booked out before DestroyQuestItem
            // removes it, while its size can still be read.
            const SlotIndex first = Pack().FindUsableItemSlotByID(id);
            if (Pick(0, 1) == 0) return;
            Book(type, id, -Pack().GetSlotStackSize(type, first.page, first.slot));
            Pack().DestroyQuestItem(id);
            return;
        }
        Book(type, id, -Pack().GetSlotStackSize(type, page, slot));
        Pack().DestroyInventoryItemInSlot(type, page, slot);
    }

    static bool IsQuestItem(int id) { return ItemDatabase::GetUsable(id)->type == UsableType::QuestItem; }

    Counts m_ledger;
    Ref<ItemContainer> m_chest;

private:
    // The fixed seed makes a failing step come back in the next run.
    RandomStream m_random{7};
};

TEST_F(LedgerTest, NoSequenceOfOperationsMakesAnItemVanishOrDouble) {
    int stepsWithAFullPack = 0;
    for (int step = 0; step < 6000; ++step) {
        switch (Pick(0, 7)) {
        case 0:
        case 1: Acquire(); break;
        case 2:
        case 3: Dress(); break;
        case 4: Rearrange(); break;
        case 5: Store(); break;
        case 6: Take(); break;
        default: Discard();
        }
        ASSERT_EQ(Census(), m_ledger) << "at step " << step;
        // Counts the steps without room for one more piece of gear. The bounds after the loop make
        // sure that the run spent time both with a full pack and with a roomy one.
        stepsWithAFullPack += !Pack().HasEnoughSpaceForItems(EQUIPABLE, 0, 1);
        if (step % 20 == 0) Tick(1, 0.1f);
    }
    EXPECT_GT(stepsWithAFullPack, 200);
    EXPECT_LT(stepsWithAFullPack, 5800);
}

}
}
