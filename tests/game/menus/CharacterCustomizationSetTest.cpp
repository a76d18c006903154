/*
 * Checks that the character shown while creating a hero is the one the game later builds from the
 * save data. Creation parameters go two ways: straight into a preview recipe, and through save
 * data into the game's own assembly. Both lists of slots are reduced to comparable sets. Further
 * tests cover indexes past the end of a list and the place of the underwear.
 */
#include "game/ui/screens/creation/CharacterCustomizationSet.h"

#include "game/core/avatars/AvatarAssembly.h"
#include "game/core/avatars/PlayerCustomization.h"
#include "game/world/saving/CustomizationSaveData.h"
#include "support/EngineTest.h"

#include <set>

using namespace Velmorian;

namespace {

// Wraps the set in an asset type, so that the script loader can build one from Lua. Describe ties
// the script's field name to the member.
struct LookSet final : Asset {
    static void Describe(Type<LookSet>& type) { type.Field("set", &LookSet::set); }
    CharacterCustomizationSet set;
};

class CharacterCustomizationSetTest : public GameTest {
protected:
    CharacterCustomizationSet& SetOf(const std::string& gender) {
        // The class must be registered before the script below names LookSet.
        RegisterClasses<LookSet>();
        // Picks the "male" or "female" entry of the game's own look library, so the tests run on
        // real data and follow its changes.
        return Load<LookSet>("return LookSet { set = require('lib/looks')." + gender + " }").set;
    }

    static const AvatarTemplate& BodyOf(const std::string& gender) {
        return *Assets::Load<AvatarTemplate>("avatars/templates/" + gender);
    }

    /// Every part, with each overlay and tint on it, in no order.
    static std::set<std::string> Parts(const std::vector<SlotData>& slots) {
        // Each slot adds its asset's ID, and each overlay a line of slot ID, overlay path and
        // colour. Two lists with the same parts in a different order therefore compare equal.
        std::set<std::string> parts;
        for (const SlotData& slot : slots) {
            parts.insert(std::to_string(slot.asset->InstanceId()));
            for (const OverlayData& overlay : *slot.overlays)
                parts.insert(
                    fmt::format("{} {} {}", slot.asset->InstanceId(), overlay.asset->Path(), overlay.color.ToHex()));
        }
        return parts;
    }
};

TEST_F(CharacterCustomizationSetTest, EveryChoiceShowsAndTheGameBuildsWhatThePreviewShowed) {
    for (const std::string gender : {"male", "female"}) {
        const CharacterCustomizationSet& set = SetOf(gender);
        for (const EnumMember& member : EnumMembers<LookChoice>()) {
            const auto choice = LookChoice(member.value);
            std::set<std::set<std::string>> figures;
            // One choice is varied at a time while the others keep their defaults, so a mismatch
            // names the exact list and index.
            for (int index = 0; index < set.Count(choice); ++index) {
                CharacterCreationParameters parameters;
                parameters[choice] = index;
                const auto preview = Parts(set.GenerateCharacterRecipe(parameters, BodyOf(gender)));
                // Goes through the save data, so a value lost or changed on that way shows up as a
                // difference from the preview.
                const PlayerCustomization stored(set.ToSaveData(parameters));
                EXPECT_EQ(
                    Parts(AvatarAssembly::Assemble(BodyOf(gender), stored, {}, AvatarAssembly::FaceOrder::BeardFirst)),
                    preview)
                    << gender << " " << member.name << " " << index;
                // Equal looks collapse into one entry, so the size reaches the list's count only
                // if each index gives a look of its own. That is asked of the male set alone.
                figures.insert(preview);
            }
            if (gender == "male") {
                EXPECT_EQ(std::ssize(figures), set.Count(choice)) << member.name;
            }
        }
    }
}

TEST_F(CharacterCustomizationSetTest, AnIndexBeyondItsListSelectsNothing) {
    const CharacterCustomizationSet& set = SetOf("male");
    CharacterCreationParameters parameters;
    const std::size_t slotsWithHair = set.GenerateCharacterRecipe(parameters, BodyOf("male")).size();
    // 99 lies past the end of these lists. The hair slot then drops out, the saved mesh name is
    // empty and the saved hair colour falls back to opaque black.
    parameters[LookChoice::HairType] = parameters[LookChoice::HairColor] = parameters[LookChoice::BodyType] = 99;

    const std::vector<SlotData> slots = set.GenerateCharacterRecipe(parameters, BodyOf("male"));
    EXPECT_LT(slots.size(), slotsWithHair);
    EXPECT_EQ(slots.front().overlays->front().color, set.bodyTones[1]) << "the template's skin takes the tone";
    EXPECT_EQ(set.ToSaveData(parameters).hairMeshResource, "");
    EXPECT_EQ(set.ToSaveData(parameters).hairColor, (Color{0, 0, 0, 1}));
}

TEST_F(CharacterCustomizationSetTest, UnderwearComesLastUnlessAllFourPiecesAreWorn) {
    const CharacterCustomizationSet& set = SetOf("male");
    const AvatarTemplate& body = BodyOf("male");
    // Wears the body's own four pieces, so that each slot of the outfit is filled at the start.
    PreviewOutfit outfit{.torso = body.torso, .gloves = body.hands, .boots = body.feet, .trousers = body.legs};
    // Captures the outfit by reference, so each call sees the piece that was just taken off.
    const auto lastPart = [&] { return set.GenerateCharacterRecipe({}, body, outfit).back().asset; };
    EXPECT_NE(lastPart(), body.underwear->slotAsset);
    for (Ref<AvatarSlot> PreviewOutfit::*piece :
         {&PreviewOutfit::torso, &PreviewOutfit::gloves, &PreviewOutfit::trousers, &PreviewOutfit::boots}) {
        // Takes off one piece and puts it back before the next round, so exactly one is missing
        // each time. A single gap is enough to bring the underwear back, as the last slot.
        const Ref<AvatarSlot> worn = std::exchange(outfit.*piece, nullptr);
        EXPECT_EQ(lastPart(), body.underwear->slotAsset);
        outfit.*piece = worn;
    }
}

}
