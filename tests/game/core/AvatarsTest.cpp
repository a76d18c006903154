/*
 * Checks how a figure is put together, from the bare list of parts up to the hero's own model. The
 * first tests feed small Lua recipes to the assembly and compare the order of the parts, their
 * overlays and colours as text or values. The generator tests then watch when a figure appears and
 * what a rebuild keeps, and the hero tests follow gear and saved looks into the recipe that the
 * avatar really shows.
 */
#include "HeroTest.h"

#include "engine/avatar/Avatar.h"
#include "game/core/avatars/AvatarAssembly.h"
#include "game/core/avatars/EditorAvatarGenerator.h"
#include "game/core/avatars/PlayerAvatarUtils.h"
#include "game/core/avatars/PlayerCustomization.h"
#include "game/core/avatars/RuntimeAvatarGenerator.h"
#include "game/core/classes/PlayerEquipUtils.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

using testing::ElementsAre;
using FaceOrder = AvatarAssembly::FaceOrder;

/// Parts without any shape, which can be told apart by the last word of their paths.
class AssemblyTest : public GameTest {
protected:
    AssemblyTest() {
        // Each word of the two lists becomes an asset of the bundle, reached as "p/torso",
        // "p/pale" and so on. The recipes in the tests find their parts by these paths, so the
        // source is added before any of them is loaded.
        Assets::AddSource("p", R"(local parts = {}
            for name in ("torso hands legs feet head brows underwear coat hose helm hair stubble beard plume"):gmatch "%a+" do
                parts[name] = SlotAsset {}
            end
            for name in ("pale tan tattoo scar"):gmatch "%a+" do parts[name] = OverlayAsset {} end
            return bundle(parts))");
    }

    std::vector<SlotData> Assemble(std::string_view fields, FaceOrder order = FaceOrder::EyebrowsFirst) {
        // The Lua prelude goes in as an argument, not as part of the format string, so its own
        // braces need no doubling. Torso and hands both inherit from the skin, and the face
        // marking from the head, which is what the overlay tests build on.
        const AvatarRecipe& recipe =
            Load<AvatarRecipe>(fmt::format("{} return AvatarRecipe {{ avatarTemplate = body, {} }}", R"(
            local function over(name) return { overlayAsset = "p/" .. name } end
            local function slot(name, fields) return AvatarSlot(with({ slotAsset = "p/" .. name }, fields or {})) end
            local skin = AvatarSlot { overlays = { over "pale" } }
            local head = slot("head", { overlays = { over "pale" } })
            local body = AvatarTemplate {
                skin = skin, head = head, eyebrows = slot "brows", underwear = slot "underwear", feet = slot "feet",
                faceMarking = AvatarSlot { inheritOverlaysFrom = head }, legs = slot "legs",
                torso = slot("torso", { inheritOverlaysFrom = skin }), hands = slot("hands", { inheritOverlaysFrom = skin, overlays = { over "tattoo" } }),
            })",
                                           fields));
        return AvatarAssembly::Assemble(*recipe.avatarTemplate, recipe, recipe, order);
    }

    // Serves slots and overlays alike, since both have an asset; dropping two characters removes
    // the "p/", so "p/coat" reads "coat".
    static std::string Names(const auto& entries) {
        std::string names;
        for (const auto& entry : entries) names += (names.empty() ? "" : " ") + entry.asset->Path().substr(2);
        return names;
    }
};

TEST_F(AssemblyTest, WhatIsWornReplacesAndCoversTheBody) {
    const std::string hairy =
        "hair = { hairSlot = slot 'hair', stubbleSlot = slot 'stubble' }, beard = { hairSlot = slot 'beard' },";
    // The coat takes the torso's place but comes after the bare parts; the legs stay uncovered, so
    // the underwear is still there.
    EXPECT_EQ(Names(Assemble(hairy + "torso = slot 'coat'")),
              "hands legs feet coat head brows beard stubble hair underwear");
    // Hose replace the legs and drop the underwear too. The helm drops the hair but leaves stubble
    // and beard, and brings its dependency, the plume, right behind it.
    EXPECT_EQ(
        Names(Assemble(
            hairy +
                "torso = slot 'coat', legs = slot 'hose', helmet = slot('helm', { dependencies = { slot 'plume' } })",
            FaceOrder::BeardFirst)),
        "hands feet coat hose head beard brows stubble helm plume");
}

TEST_F(AssemblyTest, BodyPartsShareTheSkinsOverlaysAndLooksReplaceTheTemplates) {
    const auto plain = Assemble("bodyType = {}, faceType = {}, accessories = { AvatarSlot { inheritOverlaysFrom = slot "
                                "'coat', overlays = { over 'scar' } } }");
    // The accessory has no mesh of its own and inherits from a coat that nobody wears, so it adds
    // no part.
    EXPECT_EQ(Names(plain), "torso hands legs feet head brows underwear");
    // Both slots hold the very same list, which is why the tattoo given only to the hands shows up
    // on the torso as well.
    EXPECT_EQ(plain[0].overlays, plain[1].overlays);
    EXPECT_EQ(Names(*plain[0].overlays), "pale tattoo");
    EXPECT_EQ(Names(*plain[4].overlays), "");

    const auto marked = Assemble("bodyType = with(over 'tan', { overlayType = 'Color', color = '#FF0000' }), "
                                 "faceMarkings = with(over 'scar', { color = '#FF0000' })");
    EXPECT_EQ(Names(*marked[0].overlays), "tan tattoo");
    // The tint counts only for an overlay of type Color: the tan one turns red, while the scar,
    // given the same colour without that type, keeps the default.
    EXPECT_EQ(marked[0].overlays->front().color, (Color{1, 0, 0}));
    EXPECT_EQ(Names(*marked[4].overlays), "pale scar");
    EXPECT_EQ(marked[4].overlays->back().color, Color());
}

using GeneratorTest = GameTest;

TEST_F(GeneratorTest, AFigureIsCreatedOnceAndAFewFramesAfterItsStart) {
    GameObject& villager = Spawn("return object 'Villager' { RuntimeAvatarGenerator { recipe = AvatarRecipe { "
                                 "avatarTemplate = 'avatars/templates/male' } } }");
    auto& generator = *villager.GetComponent<RuntimeAvatarGenerator>();
    std::string events;
    // Both handlers are added before the first tick, so the string records every event in order
    // from the start.
    generator.CharacterCreated.Add(&generator, [&] { events += 'c'; });
    generator.CharacterUpdated.Add(&generator, [&] { events += 'u'; });
    Tick();
    EXPECT_EQ(events, "");
    Tick(5);
    generator.GenerateAvatar();
    Tick(5);
    // The second build reports an update, not another creation, and still leaves a single child.
    EXPECT_EQ(events, "cu");
    ASSERT_EQ(villager.Children().size(), 1u);
    EXPECT_NE(villager.Find("avatar"), nullptr);
}

TEST_F(GeneratorTest, ARecipeFromTheEditorOutlivesLaterEdits) {
    auto& editor = *Spawn("return object 'Bench' { FigureGenerator {}, EditorAvatarGenerator { generator = ref '.', "
                          "avatarTemplate = 'avatars/templates/female', humanoidDNA = { waist = 0.25 } } }")
                        .GetComponent<EditorAvatarGenerator>();
    Tick();
    const AvatarRecipe& recipe = editor.GenerateRecipe();
    // The edit comes after the recipe was made; if the recipe shared its shape with the editor,
    // loading it below would give 0.75 instead of 0.25.
    editor.humanoidDNA[BodyShape::Trait::Waist] = 0.75f;
    editor.GenerateNewAvatar();
    EXPECT_EQ((*editor.GetAvatar()->Recipe().shape)[BodyShape::Trait::Waist], 0.75f);
    editor.LoadRecipe(recipe);
    EXPECT_EQ((*editor.GetAvatar()->Recipe().shape)[BodyShape::Trait::Waist], 0.25f);
    EXPECT_EQ(editor.Owner().Children().size(), 1u);
}

using PlayerAvatarTest = HeroTest;

TEST_F(PlayerAvatarTest, ArmourShowsAfterARebuildAndAMissingPartFallsBackToTheBody) {
    const auto shows = [](const AvatarSlot* slot) {
        // Compares the slot assets themselves, looking in the recipe that the figure currently
        // wears.
        return std::ranges::any_of(Warrior().avatarComponent->Recipe().slots,
                                   [&](const SlotData& part) { return part.asset.Get() == slot->slotAsset.Get(); });
    };
    const GameObject* model = Warrior().model;
    Wear(Warrior(), Slot::Gloves, "iron_gloves");
    PlayerAvatarUtils::GenerateAvatar(Warrior());
    EXPECT_TRUE(shows(PlayerAvatarUtils::LoadAvatarSlotData(Warrior(), Warrior().gloves)));
    EXPECT_FALSE(shows(Warrior().Template().hands));
    // A rebuild changes the figure within the same model object, so pointers to the model stay
    // valid.
    EXPECT_EQ(Warrior().model, model);

    EquipableItem broken = Gear("iron_gloves");
    // Only this copy of the item gets the bad path; the male one is used because the Warrior is
    // male.
    broken.maleAvatarSlotPath = "nowhere";
    PlayerEquipUtils::EquipItem(Warrior(), Slot::Gloves, broken);
    ExpectError("Failed to load avatar slot-data for item iron_gloves");
    PlayerAvatarUtils::GenerateAvatar(Warrior());
    EXPECT_TRUE(shows(Warrior().Template().hands));
}

TEST_F(PlayerAvatarTest, TheLooksFromCharacterCreationReachTheNextScenesHero) {
    const auto record = std::make_shared<CustomizationSaveData>();
    record->gender = PlayerGender::Female;
    record->hairMeshResource = "nowhere";
    record->waistSize = 0.25f;
    record->height = 9.0f;
    // Must be stored before the scene loads, because the new scene's hero takes his looks from the
    // session.
    SaveSystem::Session()->SetCustomization(PlayerClassType::Mage, record);
    Scenes::Load("Yard");
    RunFor(0.5f);

    const FigureRecipe& figure = Mage().avatarComponent->Recipe();
    EXPECT_EQ(figure.race.Get(), Mage().FemaleTemplate()->race.Get());
    // Waist is the fourth value and keeps its 0.25; the height of 9 is limited to 1, and traits
    // that the record leaves alone stay at the middle, 0.5.
    EXPECT_THAT(figure.shape->values, ElementsAre(0.5f, 0.5f, 0.5f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f));
    // The record belongs to the Mage's class alone.
    EXPECT_EQ(Warrior().Gender(), PlayerGender::Male);
}

}
}
