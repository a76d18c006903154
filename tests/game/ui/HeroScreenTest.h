/*
 * Gives the screen tests a running game and lets them work it as a player would: objects are found
 * by name among the graphics on the screen, and pointer input goes to their centres. A press
 * therefore meets whatever lies on top at that point, and a covered button does not answer.
 */
#pragma once

#include <ranges>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/ItemDatabase.h"
#include "game/player/root/PlayerController.h"
#include "support/EngineTest.h"
#include "support/Pointing.h"

namespace Velmorian {

/// The real hero, with HUD and screens, on a bare floor. The inventory's pages start empty.
class HeroScreenTest : public Pointing<GameTest> {
protected:
    // Ids of the catalogue.
    static constexpr int POTION = 0, TONIC = 10, PELT = 30, GREY_HORSE = 51, LETTER = 61;
    // These ids go with ItemType::Equipable, those above with ItemType::Usable; an id has to be
    // used with its own kind.
    static constexpr int SWORD = 1, KNIGHTS_SWORD = 3, CUTLASSES = 20, BOW = 40;

    HeroScreenTest() {
        Assets::AddSource("scenes/floor", R"(return scene "Floor" {
            instance "boot/services" {},
            require "lib/game_scene" { id = "floor", testing = true },
            object "Floor" { position = { 0, -0.5, 0 }, layer = "Ground", BoxCollider { size = { 20, 1, 20 } } },
        })");
        // The scene's source has to be registered before it can be loaded by name. The second that
        // follows lets the game start up before the bag is touched.
        Scenes::Load("Floor");
        RunFor(1.0f);
        // Clears page 0 of both kinds, so that the first item a test adds lies in Slot 1.
        for (const ItemType kind : {ItemType::Usable, ItemType::Equipable})
            for (int slot = 0; slot < Bag().MaxSlotsPerPage(); ++slot) Bag().ClearSlot(kind, 0, slot);
    }

    static PlayerController& Player() { return PlayerController::Required(); }
    static Inventory& Bag() { return Player().GetInventory(); }
    static PlayerClass& Warrior() { return Player().ClassManager().Warrior(); }
    static int Carried(int usableID) { return Bag().GetNumberOfItems(ItemType::Usable, usableID); }

    /// The topmost object of that name that shows a graphic.
    static GameObject& Shown(std::string_view name) {
        // The list runs from back to front, hence the search in reverse.
        const std::vector<UI::ShownGraphic> graphics = UI::ShownGraphics();
        for (const UI::ShownGraphic& shown : graphics | std::views::reverse)
            if (shown.graphic->Owner().GetName() == name) return shown.graphic->Owner();
        // Tests also use this exception to prove that something is absent.
        throw std::runtime_error(std::string(name) + " is not on the screen");
    }
    // The text belongs to the live component. Copy it if it is needed after the screen has
    // changed.
    static const std::string& TextOf(std::string_view name) {
        return Shown(name).GetComponentInChildren<Text>()->GetText();
    }
    // Matches part of a text, with case, in whatever is on the screen, so the part must not occur
    // elsewhere there.
    static bool Shows(std::string_view part) {
        return std::ranges::any_of(UI::ShownGraphics(), [&](const UI::ShownGraphic& shown) {
            const auto* text = dynamic_cast<const Text*>(shown.graphic);
            return text && text->GetText().find(part) != std::string::npos;
        });
    }

    void Click(std::string_view name) {
        Tap(CenterOf(Shown(name)));
        // Gives the screen a frame to react before the test looks at it.
        Tick();
    }
    void DragOnto(std::string_view from, std::string_view to) { Drag(CenterOf(Shown(from)), CenterOf(Shown(to))); }
};

}
