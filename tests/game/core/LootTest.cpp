/*
 * Places loot sources in a small yard and checks what reaches the hero, covering containers,
 * chests, bags, pickups, plants and what the dying leave behind. A test places an object,
 * interacts with whatever the hero currently targets, lets a few frames pass and then looks at
 * pack, prompt and window. Deaths are checked through the dropped bag, which is read and removed
 * at once so the next search finds the next one. Where chance decides, the random draws are
 * scripted in the order the code asks for them.
 */
#include "HeroTest.h"

#include "engine/physics/Collider.h"
#include "game/core/items/Chest.h"
#include "game/core/items/ItemContainer.h"
#include "game/core/items/LootBag.h"
#include "game/core/items/Pickups.h"
#include "game/ui/screens/UIItemContainerScreen.h"
#include "game/world/saving/ComponentRecords.h"

namespace Velmorian {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ItemType USABLE = ItemType::Usable, EQUIPABLE = ItemType::Equipable;
constexpr Vec3 FAR_AWAY{50.0f, 0.0f, 0.0f};

class LootTest : public HeroTest {
protected:
    // The given text is pasted in beside the character component, and an empty one leaves just a
    // trailing comma. With 10 health, a test can choose who strikes the last blow.
    Character& Victim(std::string_view drops) {
        return *Place(fmt::format("object 'Victim' {{ position = {{ 9, 0, 0 }}, GenericCharacter {{ stats = {{ "
                                  "maxHealth = 10 }} }}, {} }}",
                                  drops))
                    .GetComponent<Character>();
    }

    /// What the one bag in the yard holds; the bag is removed.
    static std::vector<ItemStack> TakeBag() {
        // A bag must exist, even where the expected list is empty. Its items are copied out before
        // the object is destroyed.
        const Ref bag = Scenes::Find<LootBag>();
        std::vector<ItemStack> items = ItemPageUtils::Flatten(bag->GetComponent<ItemContainer>()->Pages());
        std::erase_if(items, std::mem_fn(&ItemStack::IsEmpty));
        DestroyNow(&bag->Owner());
        return items;
    }

    void Interact() {
        // A failed assertion leaves this helper but not the test that called it; it keeps the next
        // line from using a null target.
        ASSERT_NE(Player().InteractionTarget(), nullptr);
        Player().InteractionTarget()->Interact();
        Tick(3);
    }

    static UIItemContainerScreen* Window() { return Scenes::Find<UIItemContainerScreen>(); }
    void CloseWindow() {
        Ref(Window())->Close();
        Tick(3);
    }
};

// The box has two pages of one slot. The sword takes the first, so 15 of the 20 usables with the
// same id number fill the second and 5 come back. Destroying a usable in slot 0 of page 0 must
// then spare the sword. Unlike the pack, a container throws on an unknown piece of gear.
TEST_F(LootTest, AContainerKeepsTheTwoFamiliesApartAndRefusesWhatItCannotHold) {
    auto& box = *Place("object 'Box' { ItemContainer { maxSlotsPerPage = 1, pages = { {}, {} } } }")
                     .GetComponent<ItemContainer>();
    const int sharedID = Gear("short_sword").id;
    EXPECT_THROW(box.AddEquipableItem(9999), std::invalid_argument);
    EXPECT_FALSE(box.AddEquipableItem(ItemDatabase::FistsItemID()));
    EXPECT_EQ(box.AddUsableItem(9999, 3), 3);
    EXPECT_TRUE(box.IsEmpty());

    EXPECT_TRUE(box.AddEquipableItem(sharedID));
    EXPECT_EQ(box.AddUsableItem(sharedID, 20), 5);
    box.DestroyItem(USABLE, 0, 0);
    EXPECT_TRUE(box.IsFull());
    EXPECT_THAT(ItemPageUtils::Flatten(box.Pages()),
                ElementsAre(ItemStack{EQUIPABLE, sharedID, 1}, ItemStack{USABLE, sharedID, 15}));

    // Loading must replace the three pages by the saved two. A leftover third page would show in
    // the flattened list and keep the copy from being full.
    auto& copy = *Place("object 'Copy' { ItemContainer { maxSlotsPerPage = 1, pages = { {}, {}, {} } } }")
                      .GetComponent<ItemContainer>();
    int events = 0;
    copy.SlotChanged.Add(&copy, [&] { ++events; });
    copy.Load(*box.Save(SavePass::Active));
    EXPECT_EQ(ItemPageUtils::Flatten(copy.Pages()), ItemPageUtils::Flatten(box.Pages()));
    EXPECT_TRUE(copy.IsFull());
    EXPECT_EQ(events, 0);
}

// The window is absent right after the interaction and there 0.6 seconds later. After closing, the
// same interaction is ignored while the lid goes down, so even 1.5 seconds bring no window, but a
// later one works again.
TEST_F(LootTest, AChestShowsItsWindowWhenTheLidIsUpAndIsDeafUntilItIsDown) {
    GameObject& chest = Place("loot.chest { id = 'chest', position = { 0, 0, 1.3 }, items = { 'copper_ring' } }");
    EXPECT_TRUE(IsShown("Search"));
    Interact();
    EXPECT_EQ(Window(), nullptr);
    RunFor(0.6f);
    ASSERT_NE(Window(), nullptr);

    chest.GetComponent<ItemContainer>()->DestroyItem(EQUIPABLE, 0, 0);
    CloseWindow();
    EXPECT_TRUE(IsShown("Search(Empty)"));
    Interact();
    RunFor(1.5f);
    EXPECT_EQ(Window(), nullptr);
    Interact();
    RunFor(0.6f);
    EXPECT_NE(Window(), nullptr);
}

// Ten frames in, the collider's centre is still near -3.9, so all that follows happens during its
// rise. Closing the window with the pelt inside leaves the bag; closing it empty destroys the bag,
// which clears the Ref, the target and the prompt.
TEST_F(LootTest, ABagGoesWhenItIsClosedEmptyEvenWhileItsColliderStillRises) {
    const Ref bag = Pack().CreateLootBag();
    bag->AddUsableItem(Usable("wolf_pelt").id, 1);
    Tick(10);
    EXPECT_NEAR(bag->GetComponent<BoxCollider>()->Center().y, -3.9f, 0.015f);
    Interact();
    CloseWindow();
    ASSERT_TRUE(bag);

    Interact();
    bag->DestroyItem(USABLE, 0, 0);
    CloseWindow();
    EXPECT_FALSE(bag);
    EXPECT_EQ(Player().InteractionTarget(), nullptr);
    EXPECT_FALSE(IsShown("Search"));
}

TEST_F(LootTest, ATargetThatIsUnloadedTakesItsPromptAlong) {
    GameObject& gold = Place("loot.gold { id = 'gold' }");
    EXPECT_TRUE(IsShown("Take Gold"));
    DestroyNow(&gold);
    EXPECT_FALSE(IsShown("Take Gold"));
}

// The killing blow decides: the hero deals 9 of the 10 damage, yet the stranger's last point means
// no experience. Gold and bag come regardless, and the unknown entry is skipped. With the
// Companion tag, the same ally's kill earns the hero 40.
TEST_F(LootTest, ADeathPaysGoldAndAFixedBagButExperienceOnlyForTheHerosParty) {
    const std::string drops = "loot.drops { xp = 40, gold = { 10, 11 } }, DropLoot { entries = { { itemType = "
                              "'Equipable', itemID = 9999 }, { itemID = items.id.wolf_pelt, quantity = 2 } } }";
    Character& ally = Victim("");
    Character& victim = Victim(drops);
    victim.TakeDamage(&Hero(), 9);
    victim.TakeDamage(&ally, 1);
    EXPECT_EQ(Hero().Experience(), 0);
    EXPECT_EQ(Pack().Gold(), 10);
    EXPECT_THAT(TakeBag(), ElementsAre(ItemStack{USABLE, Usable("wolf_pelt").id, 2}));

    ally.Owner().SetTag("Companion");
    Victim(drops).TakeDamage(&ally, 10);
    EXPECT_EQ(Hero().Experience(), 40);
}

// The chances lie end to end: 0 to 49 is the ring, 50 to 79 the fangs, 80 to 84 the unknown item,
// and from 85 on nothing, which ends the selection. A choice lowers the budget by its cost, and
// entries above the rest drop out. After the ring, 4 - 3 = 1 leaves the fangs alone, so the next 0
// picks them and 4 is their quantity.
TEST_F(LootTest, ARandomBagCountsChancesOffAmongTheEntriesItCanAfford) {
    const auto drop = [&](std::initializer_list<double> rolls) {
        Character& victim = Victim(R"(DropRandomLoot { selectionBudget = 4, entries = {
            { itemType = "Equipable", itemID = items.id.copper_ring, selectionCost = 3, chance = 50 },
            { itemID = items.id.wolf_fang, maxQuantity = 9, selectionCost = 1, chance = 30 },
            { itemType = "Equipable", itemID = 9999, selectionCost = 2, chance = 5 },
        } })");
        // Scripted after the victim is placed, so that the draws are those of its death. None may
        // be left over, which fixes how many the selection makes.
        Random::Script(rolls);
        victim.Kill();
        EXPECT_EQ(Random::ScriptedDrawsLeft(), 0);
        return TakeBag();
    };
    const ItemStack ring{EQUIPABLE, Gear("copper_ring").id, 1}, fangs{USABLE, Usable("wolf_fang").id, 4};
    EXPECT_THAT(drop({85}), IsEmpty());
    EXPECT_THAT(drop({60, 4, 99}), ElementsAre(fangs));
    EXPECT_THAT(drop({0, 0, 4}), ElementsAre(ring, fangs));
    EXPECT_THAT(drop({82, 0, 4, 99}),
                ElementsAre(fangs));  // the unknown item still uses up the ring's share of the budget

    // This entry is free and is chosen each time, so the budget alone would never end the
    // selection; the test passes if it stops and leaves an empty bag.
    Victim("DropRandomLoot { selectionBudget = 1, entries = { { itemID = 9999, selectionCost = 0, chance = 100 } } }")
        .Kill();
    EXPECT_THAT(TakeBag(), IsEmpty());
}

TEST_F(LootTest, DropsWithoutAPlayerDoNoHarm) {
    Character& victim = Victim("loot.drops { xp = 40, gold = { 5, 5 }, always = { 'wolf_pelt' } }");
    // The victim is placed while the player still exists and then strikes itself, since no hero is
    // left to do it.
    DestroyNow(&Player());
    ExpectError("Can't drop loot if player is not loaded!");
    victim.TakeDamage(&victim, 10);
    EXPECT_EQ(Scenes::Find<LootBag>(), nullptr);
}

// A count of 3 needs three free slots: with two freed the pickup stays and says why, with the
// third it goes. Its saved state must keep a newly placed copy inactive as well.
TEST_F(LootTest, APickupWaitsForRoomAndStaysGoneAfterLoading) {
    const std::string source =
        "loot.pickup { id = 'boots', item = 'iron_boots', count = 3, onPickedUp = call('Model', 'SetActive', false) }";
    GameObject& pickup = Place(source);
    FillPack();
    Pack().DestroyEquipableItems(Gear("copper_ring").id, 2);
    Interact();
    EXPECT_TRUE(IsShown("You don't have enough space in the inventory for this item!"));
    EXPECT_TRUE(pickup.IsActive());

    Pack().DestroyEquipableItems(Gear("copper_ring").id, 1);
    Interact();
    EXPECT_EQ(Pack().GetNumberOfItems(EQUIPABLE, Gear("iron_boots").id), 1);
    EXPECT_FALSE(pickup.IsActive() || pickup.Find("Model")->IsActiveSelf() || IsShown("Take"));

    GameObject& reloaded = Place(source);
    reloaded.GetComponent<Pickup>()->Load(*pickup.GetComponent<Pickup>()->Save(SavePass::Active));
    EXPECT_FALSE(reloaded.IsActive());
}

TEST_F(LootTest, AMapKeyLiesWhereItIsUntilTheCloudCanKeepIt) {
    const GameObject& key = Place("loot.pickup { id = 'key', item = 'pass_key' }");
    Interact();
    EXPECT_TRUE(key.IsActive());
    FakeCloud::Install();
    Interact();
    EXPECT_FALSE(key.IsActive());
}

// An unharvested plant has nothing to save. After 1.5 seconds the one-second wait is over, but the
// flower stays hidden while the hero stands by. Loading the record at that point shows it at once,
// as the time has already passed.
TEST_F(LootTest, APlantGrowsBackOutOfSightAndNotHoursLateAfterARestart) {
    GameObject& object = Place("instance(loot.plant { id = 'bloom' }) { PickupPlant { respawnTime = 1 } }");
    PickupPlant& plant = *object.GetComponent<PickupPlant>();
    const GameObject& flower = *object.Find("In Flower");
    EXPECT_EQ(plant.Save(SavePass::Active), nullptr);
    Interact();
    EXPECT_EQ(Pack().GetNumberOfItems(USABLE, Usable("heartbloom").id), 2);
    const auto record = std::static_pointer_cast<PickupPlantSaveData>(plant.Save(SavePass::Active));
    RunFor(1.5f);
    EXPECT_FALSE(flower.IsActive() || IsShown("Harvest"));
    plant.Load(*record);
    EXPECT_TRUE(flower.IsActive());

    // A harvest time far ahead of the clock is what a restart leaves behind. The plant must then
    // wait about its one second, not until 7200 has passed.
    record->harvestTime = 7200.0f;
    plant.Load(*record);
    MoveHeroTo(FAR_AWAY);
    EXPECT_FALSE(flower.IsActive());
    RunFor(1.1f);
    EXPECT_TRUE(flower.IsActive());

    Place("object 'Weed' { position = { 20, 0, 0 }, layer = 'Interactable', SphereCollider { radius = 1, trigger = "
          "true }, PickupPlant { plantItem = items.id.heartbloom } }");
    MoveHeroTo({20, 0, 0});
    Interact();
    EXPECT_EQ(Pack().GetNumberOfItems(USABLE, Usable("heartbloom").id), 3) << "a plant without models";
}

TEST_F(LootTest, TheDeprecatedLootComplainsButStillWorks) {
    const auto place = [&](const std::string& component, const std::string& fields) -> GameObject& {
        // The complaint comes while the object is being placed, so it has to be expected
        // beforehand.
        ExpectError(component + " script has been deprecated.");
        GameObject& object = Place(fmt::format("object 'Old' {{ position = {{ 9, 0, 0 }}, layer = 'Interactable', "
                                               "SphereCollider {{ radius = 1, trigger = true }}, {} {{ {} }} }}",
                                               component, fields));
        return object;
    };
    // One usable slot is free, too little for 25 pelts, so pelts and letter stay while the gold,
    // which needs no slot, is taken. Freeing the fangs' slots and walking in again collects the
    // rest. Gold and pelts are destroyed, the letter is merely switched off.
    FillPack();
    Pack().ClearSlot(USABLE, 0, 0);
    const Ref gold = place("LootGold", "minGold = 7, maxGold = 7");
    const Ref pelts = place("LootItem", "itemID = items.id.wolf_pelt, itemQuantity = 25");
    const Ref letter = place("LootQuestItem", "questItemID = items.id.sealed_letter");
    MoveHeroTo({9, 0, 0});
    Interact();
    EXPECT_EQ(Pack().Gold(), 7);
    EXPECT_TRUE(!gold && pelts && letter->IsActive());

    Pack().DestroyUsableItems(Usable("wolf_fang").id, 40);
    MoveHeroTo(FAR_AWAY);
    MoveHeroTo({9, 0, 0});
    Interact();
    EXPECT_EQ(Pack().GetNumberOfItems(USABLE, Usable("wolf_pelt").id), 25);
    EXPECT_TRUE(!pelts && !letter->IsActive());
}

}
}
