/*
 * Reads the parts of a figure from content and computes how a morph displaces a point for a given
 * body shape.
 */
#include "engine/avatar/AvatarParts.h"

namespace Engine {

BodyShape BodyShape::FromContent(const Reader& reader) {
    BodyShape shape;
    // Traits that the content leaves out keep their neutral 0.5.
    for (const auto& [trait, value] : reader.As<std::map<Trait, float>>()) shape[trait] = value;
    return shape;
}

void Morph::Describe(Type<Morph>& type) {
    type.Field("trait", &Morph::trait);
    type.Field("center", &Morph::center);
    type.Field("reach", &Morph::reach);
    type.Field("grow", &Morph::grow);
    type.Field("move", &Morph::move);
    type.Field("mirror", &Morph::mirror);
}

// The result is an offset to add to the point, not a new position.
Vec3 Morph::Displacement(Vec3 point, const BodyShape& shape) const {
    // A trait of 0.5 gives 0 and so no push, 0.75 gives 0.5, and 0 reverses the push in full.
    const float amount = trait ? Clamp01(shape[*trait]) * 2.0f - 1.0f : 1.0f;
    const auto push = [&](Vec3 at) {
        // Distance is measured in shares of the reach. Halfway to the rim nearness is 1 - 0.25 =
        // 0.75, which squared gives 0.5625 of the push; beyond the rim it is held at 0.
        const float nearness = std::max(0.0f, 1.0f - LengthSquared((at - center) / reach));
        return ((at - center) * grow + move) * (nearness * nearness * amount);
    };
    const Vec3 flip(-1.0f, 1.0f, 1.0f);
    // The mirrored half pushes the flipped point and flips the result back. Where both ellipsoids
    // overlap the pushes add up, and at x = 0 their sideways parts cancel out.
    return mirror ? push(point) + push(point * flip) * flip : push(point);
}

void AvatarRace::Blend::Describe(Type<Blend>& type) {
    type.Field("from", &Blend::from);
    type.Field("to", &Blend::to);
    type.Field("share", &Blend::share);
}

void AvatarRace::Describe(Type<AvatarRace>& type) {
    type.Field("skeleton", &AvatarRace::skeleton);
    type.Field("bones", &AvatarRace::bones);
    type.Field("blends", &AvatarRace::blends);
    type.Field("rootBone", &AvatarRace::rootBone);
    type.Field("morphs", &AvatarRace::morphs);
    type.Field("heightRange", &AvatarRace::heightRange);
}

void SlotAsset::Describe(Type<SlotAsset>& type) {
    type.Field("shapes", &SlotAsset::shapes);
    type.Field("painted", &SlotAsset::painted);
}

void OverlayAsset::Describe(Type<OverlayAsset>& type) {
    type.Field("paint", &OverlayAsset::paint);
    type.Field("shapes", &OverlayAsset::shapes);
    type.Field("morphs", &OverlayAsset::morphs);
}

}
