#include "game/ui/screens/creation/CharacterCustomizationSet.h"

#include "game/core/avatars/AvatarAssembly.h"
#include "game/world/saving/CustomizationSaveData.h"

namespace Velmorian {
namespace {

using enum LookChoice;
using Trait = BodyShape::Trait;

// Returns a copy, or nothing for an index outside the list. With three entries, 0 to 2 select one,
// while -1 and 3 give nothing. The signed size keeps the comparison right for negative indices.
template <class T>
std::optional<T> Pick(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? std::optional(list[index]) : std::nullopt;
}

/// Without a tint the overlay is drawn in its own colour.
std::optional<AvatarOverlay> Tinted(std::optional<AvatarOverlay> overlay, std::optional<Color> tint) {
    if (!overlay) return overlay;
    // Set even without a tint, so the overlay is always drawn by its colour.
    overlay->overlayType = AvatarOverlay::OverlayType::Color;
    overlay->color = tint.value_or(overlay->color);
    return overlay;
}

// Works on its own copy. Hair and stubble take the same tint, and whichever overlay is missing
// stays missing.
AvatarHair Dyed(AvatarHair hair, std::optional<Color> tint) {
    hair.hairOverlay = Tinted(hair.hairOverlay, tint);
    hair.stubbleOverlay = Tinted(hair.stubbleOverlay, tint);
    return hair;
}

// Takes an optional overlay as well as a reference to a slot. A missing part gives an empty path.
std::string PathOf(const auto& part) {
    return part ? part->ResourcePath() : std::string();
}

}

void PreviewOutfit::Describe(Type<PreviewOutfit>& type) {
    type.Field("torso", &PreviewOutfit::torso);
    type.Field("gloves", &PreviewOutfit::gloves);
    type.Field("boots", &PreviewOutfit::boots);
    type.Field("trousers", &PreviewOutfit::trousers);
    type.Field("shoulderPads", &PreviewOutfit::shoulderPads);
}

void CharacterCustomizationSet::Describe(Type<CharacterCustomizationSet>& type) {
    type.Field("bodyTypes", &CharacterCustomizationSet::bodyTypes);
    type.Field("faceTypes", &CharacterCustomizationSet::faceTypes);
    type.Field("faceMarkings", &CharacterCustomizationSet::faceMarkings);
    type.Field("eyebrows", &CharacterCustomizationSet::eyebrows);
    type.Field("hairTypes", &CharacterCustomizationSet::hairTypes);
    type.Field("beardTypes", &CharacterCustomizationSet::beardTypes);
    type.Field("bodyTones", &CharacterCustomizationSet::bodyTones);
    type.Field("hairColors", &CharacterCustomizationSet::hairColors);
    type.Field("beardColors", &CharacterCustomizationSet::beardColors);
}

int CharacterCustomizationSet::Count(LookChoice choice) const {
    // The order must match LookChoice, whose value is the index here: HairType is 5 and so reads
    // the sixth entry, the size of hairTypes. A new choice needs its entry at the same place.
    const std::size_t counts[] = {bodyTypes.size(),  bodyTones.size(),    faceTypes.size(),
                                  eyebrows.size(),   faceMarkings.size(), hairTypes.size(),
                                  hairColors.size(), beardTypes.size(),   beardColors.size()};
    return int(counts[int(choice)]);
}

AvatarLooks CharacterCustomizationSet::Choose(const CharacterCreationParameters& parameters) const {
    // One tone serves body and face, so that the two match. Eyebrows and markings keep the colours
    // they have in their lists.
    const std::optional<Color> tone = Pick(bodyTones, parameters[BodyTone]);
    return {
        .bodyType = Tinted(Pick(bodyTypes, parameters[BodyType]), tone),
        .faceType = Tinted(Pick(faceTypes, parameters[FaceType]), tone),
        .eyebrows = Pick(eyebrows, parameters[Eyebrows]),
        .faceMarkings = Pick(faceMarkings, parameters[FaceMarkings]),
        .hair =
            Dyed(Pick(hairTypes, parameters[HairType]).value_or(AvatarHair()), Pick(hairColors, parameters[HairColor])),
        .beard = Dyed(Pick(beardTypes, parameters[BeardType]).value_or(AvatarHair()),
                      Pick(beardColors, parameters[BeardColor])),
        .humanoidDNA = parameters.shape,
    };
}

// Dresses the template body in the outfit, taking the body's own part where a piece is missing.
// The template must have a skin, which is read without a test.
std::vector<SlotData> CharacterCustomizationSet::GenerateCharacterRecipe(const CharacterCreationParameters& parameters,
                                                                         const AvatarTemplate& body,
                                                                         const PreviewOutfit& outfit) const {
    const AvatarLooks looks = Choose(parameters);
    std::vector<AvatarOverlay> skin;
    if (looks.bodyType) {
        skin.push_back(*looks.bodyType);
    } else {
        // With no body type picked, the template's own skin layers are tinted instead. Here a
        // missing tone becomes the default Color, whereas in Choose it leaves an overlay's colour
        // alone.
        const Color tone = Pick(bodyTones, parameters[BodyTone]).value_or(Color());
        // The result can be dereferenced, as Tinted returns nothing only when given nothing.
        for (const AvatarOverlay& overlay : body.skin->overlays) skin.push_back(*Tinted(overlay, tone));
    }

    AvatarAssembly figure;
    figure.RegisterSkin(*body.skin, skin);
    figure.RegisterSlotData(outfit.torso ? outfit.torso : body.torso);
    figure.RegisterSlotData(outfit.gloves ? outfit.gloves : body.hands);
    figure.RegisterSlotData(outfit.trousers ? outfit.trousers : body.legs);
    figure.RegisterSlotData(outfit.boots ? outfit.boots : body.feet);
    // Shoulder pads have no counterpart on the body, so there is nothing to fall back on.
    figure.RegisterSlotData(outfit.shoulderPads);
    figure.RegisterSlotData(body.head, looks.faceType);
    figure.RegisterHair(looks.hair, false);
    figure.RegisterHair(looks.beard, false);
    figure.RegisterSlotData(body.eyebrows, looks.eyebrows);
    figure.RegisterSlotData(body.eyes);
    figure.RegisterSlotData(body.innerMouth);
    figure.RegisterSlotData(body.faceMarking, looks.faceMarkings);
    // One missing piece of these four is enough. An outfit with all but trousers gets the body's
    // legs and the underwear; missing shoulder pads don't count.
    if (!outfit.torso || !outfit.trousers || !outfit.gloves || !outfit.boots) figure.RegisterSlotData(body.underwear);
    return figure.TakeSlots();
}

// Parts are stored as resource paths, which carry no tint, so the colours are written to fields of
// their own. A choice that selects nothing is stored as an empty path.
CustomizationSaveData CharacterCustomizationSet::ToSaveData(const CharacterCreationParameters& parameters) const {
    const AvatarLooks looks = Choose(parameters);
    // Stands in for a missing eyebrow, hair or beard colour. A missing body tone is stored as the
    // default Color, the same one the preview skin falls back on.
    const Color black{0, 0, 0, 1};
    // Designated initialisers must follow the order in which CustomizationSaveData declares its
    // fields, so a field can't be moved here alone.
    return {
        .gender = parameters.gender,
        .bodyTextureResource = PathOf(looks.bodyType),
        .faceTextureResource = PathOf(looks.faceType),
        .faceMarkingsResource = PathOf(looks.faceMarkings),
        .eyebrowTextureResource = PathOf(looks.eyebrows),
        .hairMeshResource = PathOf(looks.hair.hairSlot),
        .hairTextureResource = PathOf(looks.hair.hairOverlay),
        .hairStubbleMeshResource = PathOf(looks.hair.stubbleSlot),
        .hairStubbleTextureResource = PathOf(looks.hair.stubbleOverlay),
        .beardMeshResource = PathOf(looks.beard.hairSlot),
        .beardTextureResource = PathOf(looks.beard.hairOverlay),
        .beardStubbleMeshResource = PathOf(looks.beard.stubbleSlot),
        .beardStubbleTextureResource = PathOf(looks.beard.stubbleOverlay),
        .eyebrowsColor = looks.eyebrows ? looks.eyebrows->color : black,
        .bodyTone = Pick(bodyTones, parameters[BodyTone]).value_or(Color()),
        .hairColor = Pick(hairColors, parameters[HairColor]).value_or(black),
        .beardColor = Pick(beardColors, parameters[BeardColor]).value_or(black),
        .breastSize = parameters.shape[Trait::BreastSize],
        .upperBodyWeight = parameters.shape[Trait::UpperWeight],
        .lowerBodyWeight = parameters.shape[Trait::LowerWeight],
        .waistSize = parameters.shape[Trait::Waist],
        .noseSize = parameters.shape[Trait::NoseSize],
        .noseInclination = parameters.shape[Trait::NoseInclination],
        .jawSize = parameters.shape[Trait::JawSize],
        .mouthSize = parameters.shape[Trait::MouthSize],
        .height = parameters.shape[Trait::Height],
    };
}

}
