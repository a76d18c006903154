/*
 * Builds the world the hero tests share and the shortcuts they act through. The set-up registers a
 * flat scene, starts the services and waits for the player; the helpers then look up catalogue
 * items by key and pass them to the pack by id.
 */
#include "HeroTest.h"

#include "engine/ui/Text.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

template <class Item>
const Item& FindByKey(const std::vector<Item>& items, std::string_view key) {
    // The result refers to the element in the catalogue itself, so tests can compare its address
    // with what a class wears.
    const auto found = std::ranges::find(items, key, &Item::name);
    if (found == items.end()) throw std::invalid_argument(fmt::format("no item {}", key));
    return *found;
}

}

FakeCloud& FakeCloud::Install() {
    SaveSystem::SetCloudStorage(std::make_unique<FakeCloud>());
    // The save system owns the store, so the reference lasts only until another one is installed.
    return static_cast<FakeCloud&>(*SaveSystem::CloudStorage());
}

void FakeCloud::SetInt(std::string_view key, int value) {
    if (available) values[std::string(key)] = value;
}

int FakeCloud::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values.find(key);
    // Signed out, the store answers with the default, but its values are kept for later.
    return available && found != values.end() ? found->second : defaultValue;
}

void HeroTest::SetUp() {
    // The ground is 1 high and centred at -0.5, so its surface lies at 0.
    Assets::AddSource("scenes/yard", R"(return scene "Yard" {
        require "lib/game_scene" { id = "yard" },
        object "Ground" { layer = "Ground", position = { 0, -0.5, 0 }, BoxCollider { size = { 200, 1, 200 } } },
    })");
    Instantiate(*Assets::Load<GameObject>("boot/services"));
    Scenes::Load("Yard");
    RunFor(0.5f);
    ASSERT_TRUE(PlayerController::Exists() && Player().IsFullyInitialized());
}

const ItemDatabaseAsset& HeroTest::Catalogue() {
    return *Assets::Load<ItemDatabaseAsset>("items/catalogue");
}

const UsableItem& HeroTest::Usable(std::string_view key) {
    return FindByKey(Catalogue().usableItems, key);
}

const EquipableItem& HeroTest::Gear(std::string_view key) {
    return FindByKey(Catalogue().equipableItems, key);
}

void HeroTest::Wear(PlayerClass& playerClass, Slot slot, std::string_view key) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Pack().EquipItem(playerClass.Type(), slot, Gear(key).id)) << key;
}

void HeroTest::Drink(PlayerClass& playerClass, std::string_view key) {
    const UsableItem& item = Usable(key);
    // The last use is stored on the shared item, so without this a second drink would meet the
    // cooldown of the first.
    item.SetLastUseTime(-INFINITE);
    Pack().AddUsableItem(item.id, 1);
    const SlotIndex index = Pack().FindUsableItemSlotByID(item.id);
    ASSERT_TRUE(Pack().UseItem(playerClass.Type(), index.page, index.slot)) << key;
}

void HeroTest::FillPack() {
    // Asks for far more than fits, once for each of the two item types, which have separate slots.
    Pack().AddUsableItem(Usable("wolf_fang").id, 1'000'000);
    Pack().AddEquipableItem(Gear("copper_ring").id, 1'000'000);
}

GameObject& HeroTest::Place(const std::string& expression) {
    GameObject& object = Spawn("local loot, items = require 'lib/loot', require 'lib/items'\nreturn " + expression);
    Tick(3);
    return object;
}

void HeroTest::MoveHeroTo(Vec3 position) {
    Player().Owner().SetPosition(position);
    Tick(3);
}

bool HeroTest::IsShown(std::string_view text) {
    // The whole text has to match, not a part of it.
    return std::ranges::count(Scenes::FindAll<Text>(), text, &Text::GetText) > 0;
}

}
