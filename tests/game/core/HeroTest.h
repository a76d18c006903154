#pragma once

#include "game/core/characters/GenericCharacter.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/ItemDatabase.h"
#include "game/player/root/PlayerController.h"
#include "game/world/cloud/ICloudStorage.h"
#include "support/EngineTest.h"

#include <map>

namespace Velmorian {

/// A cloud store in memory, which can be signed out.
struct FakeCloud final : ICloudStorage {
    /// Hands a new one to the save system.
    static FakeCloud& Install();

    bool available = true;
    int saves = 0;
    std::map<std::string, int, std::less<>> values;

    bool IsAvailable() const override { return available; }
    void Save() override { ++saves; }
    void Update() override {}
    void SetBool(std::string_view key, bool value) override { SetInt(key, value); }
    void SetInt(std::string_view key, int value) override;
    bool GetBool(std::string_view key, bool defaultValue) const override { return GetInt(key, defaultValue) != 0; }
    int GetInt(std::string_view key, int defaultValue) const override;
};

/// The real hero, without the start kit, in control and standing at the origin of a flat yard.
class HeroTest : public WarmGameTest {
protected:
    using Slot = PlayerEquipSlotType;

    void SetUp() override;

    static PlayerController& Player() { return PlayerController::Required(); }
    static PlayerCharacter& Hero() { return Player().GetCharacter(); }
    static PlayerClassManager& Classes() { return Player().ClassManager(); }
    static PlayerClass& Warrior() { return Classes().Warrior(); }
    static PlayerClass& Ranger() { return Classes().Ranger(); }
    static PlayerClass& Mage() { return Classes().Mage(); }
    static Inventory& Pack() { return Player().GetInventory(); }

    /// Items of the real catalogue, by their keys.
    static const ItemDatabaseAsset& Catalogue();
    static const UsableItem& Usable(std::string_view key);
    static const EquipableItem& Gear(std::string_view key);

    static void Wear(PlayerClass& playerClass, Slot slot, std::string_view key);
    /// Gives the class one of the item and uses it, whatever its cooldown.
    static void Drink(PlayerClass& playerClass, std::string_view key);
    static void FillPack();

    /// Instantiates and starts the object that the Lua expression gives; `loot` and `items` are at hand.
    GameObject& Place(const std::string& expression);
    /// Puts the hero there and lets the triggers notice.
    void MoveHeroTo(Vec3 position);
    static bool IsShown(std::string_view text);
};

}
