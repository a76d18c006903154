/*
 * Turns a template or a saved record into the looks of a player class. The record's resource paths
 * become slots and overlays through the two loaders, which answer a missing part with none instead
 * of failing. The body shape comes from the template's DNA or from nine saved numbers.
 */
#include "game/core/avatars/PlayerCustomization.h"

#include "game/world/saving/CustomizationSaveData.h"

namespace Velmorian {

PlayerCustomization::PlayerCustomization(const AvatarTemplate& body) {
    // The template must have its DNA set, since it is dereferenced unchecked. Overlays and slots
    // stay at their defaults.
    humanoidDNA = body.dna->humanoidDNA;
}

PlayerCustomization::PlayerCustomization(const CustomizationSaveData& record) {
    const auto tinted = [](std::string_view path, Color color) {
        return LoadAvatarOverlayData(path, AvatarOverlay::OverlayType::Color, color);
    };
    bodyType = tinted(record.bodyTextureResource, record.bodyTone);
    // The face takes the body's tone, so that the skin matches; no face colour is saved.
    faceType = tinted(record.faceTextureResource, record.bodyTone);
    // Markings are a Texture overlay with a default colour, as the record is not asked for a tint.
    faceMarkings = LoadAvatarOverlayData(record.faceMarkingsResource, AvatarOverlay::OverlayType::Texture, Color());
    eyebrows = tinted(record.eyebrowTextureResource, record.eyebrowsColor);

    hair.hairSlot = LoadAvatarSlotData(record.hairMeshResource);
    hair.hairOverlay = tinted(record.hairTextureResource, record.hairColor);
    hair.stubbleSlot = LoadAvatarSlotData(record.hairStubbleMeshResource);
    // Stubble shares the colour of the hair or beard it belongs to.
    hair.stubbleOverlay = tinted(record.hairStubbleTextureResource, record.hairColor);
    beard.hairSlot = LoadAvatarSlotData(record.beardMeshResource);
    beard.hairOverlay = tinted(record.beardTextureResource, record.beardColor);
    beard.stubbleSlot = LoadAvatarSlotData(record.beardStubbleMeshResource);
    beard.stubbleOverlay = tinted(record.beardStubbleTextureResource, record.beardColor);

    // The values are known by position alone: breastSize is at index 0 and height at index 8. A
    // new order would give each number to another body measure.
    humanoidDNA.values = {record.breastSize, record.upperBodyWeight, record.lowerBodyWeight,
                          record.waistSize,  record.noseSize,        record.noseInclination,
                          record.jawSize,    record.mouthSize,       record.height};
    // Brings saved numbers into 0..1: 1.3 becomes 1 and -0.2 becomes 0.
    for (float& value : humanoidDNA.values) value = Clamp01(value);
}

std::optional<AvatarOverlay> PlayerCustomization::LoadAvatarOverlayData(std::string_view path,
                                                                        AvatarOverlay::OverlayType type, Color color) {
    OverlayAsset* asset = path.empty() ? nullptr : Assets::Load<OverlayAsset>(path);
    if (!asset) return std::nullopt;
    return AvatarOverlay{.name = {}, .overlayAsset = asset, .overlayType = type, .color = color};
}

AvatarSlot* PlayerCustomization::LoadAvatarSlotData(std::string_view path) {
    return path.empty() ? nullptr : Assets::Load<AvatarSlot>(path);
}

}
