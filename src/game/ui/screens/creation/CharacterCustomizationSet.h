#pragma once

#include "game/core/avatars/AvatarAssets.h"
#include "game/ui/screens/creation/CharacterCreationParameters.h"

namespace Velmorian {

struct CustomizationSaveData;

/// What a preview figure wears; each piece may be none, which leaves the body's own.
struct PreviewOutfit {
    static void Describe(Type<PreviewOutfit>& type);

    Ref<AvatarSlot> torso;
    Ref<AvatarSlot> gloves;
    Ref<AvatarSlot> boots;
    Ref<AvatarSlot> trousers;
    Ref<AvatarSlot> shoulderPads;
};

/// The looks that character creation offers for one gender. Nothing here changes the set's own overlays.
struct CharacterCustomizationSet {
    static void Describe(Type<CharacterCustomizationSet>& type);

    std::vector<AvatarOverlay> bodyTypes;
    std::vector<AvatarOverlay> faceTypes;
    std::vector<AvatarOverlay> faceMarkings;
    std::vector<AvatarOverlay> eyebrows;
    std::vector<AvatarHair> hairTypes;
    std::vector<AvatarHair> beardTypes;
    std::vector<Color> bodyTones;
    std::vector<Color> hairColors;
    std::vector<Color> beardColors;

    /// The length of the list.
    int Count(LookChoice choice) const;
    /// The chosen parts, tinted with the chosen colours.
    AvatarLooks Choose(const CharacterCreationParameters& parameters) const;
    /// The slots of the preview figure in that outfit.
    std::vector<SlotData> GenerateCharacterRecipe(const CharacterCreationParameters& parameters,
                                                  const AvatarTemplate& body, const PreviewOutfit& outfit = {}) const;
    /// The record from which the game builds the same person.
    CustomizationSaveData ToSaveData(const CharacterCreationParameters& parameters) const;
};

}
