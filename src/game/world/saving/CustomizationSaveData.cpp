/*
 * Passes a character's look through an archive, with one list of calls for reading and writing.
 * The gender and the resource paths go first, then the colours through MathMember, and last the
 * body's shape through a local helper that also bounds what was read.
 */
#include "game/world/saving/CustomizationSaveData.h"

#include "engine/storage/Archive.h"
#include "game/world/saving/StoredMath.h"

#include <algorithm>

namespace Velmorian {

void CustomizationSaveData::Members(Archive& archive) {
    archive.Member("gender", gender);
    archive.Member("bodyTextureResource", bodyTextureResource);
    archive.Member("faceTextureResource", faceTextureResource);
    archive.Member("faceMarkingsResource", faceMarkingsResource);
    archive.Member("eyebrowTextureResource", eyebrowTextureResource);
    archive.Member("hairMeshResource", hairMeshResource);
    archive.Member("hairTextureResource", hairTextureResource);
    archive.Member("hairStubbleMeshResource", hairStubbleMeshResource);
    archive.Member("hairStubbleTextureResource", hairStubbleTextureResource);
    archive.Member("beardMeshResource", beardMeshResource);
    archive.Member("beardTextureResource", beardTextureResource);
    archive.Member("beardStubbleMeshResource", beardStubbleMeshResource);
    archive.Member("beardStubbleTextureResource", beardStubbleTextureResource);
    MathMember(archive, "eyebrowsColor", eyebrowsColor);
    MathMember(archive, "bodyTone", bodyTone);
    MathMember(archive, "hairColor", hairColor);
    MathMember(archive, "beardColor", beardColor);

    // Keeps the 0 to 1 range of the shape values when they come from a file: a stored 1.7 becomes
    // 1 and -0.2 becomes 0. When writing, the value goes out as it stands. A new shape value
    // should go through this helper to get the same bounds.
    const auto shape = [&](std::string_view name, float& value) {
        archive.Member(name, value);
        if (archive.IsReading()) value = std::clamp(value, 0.0f, 1.0f);
    };
    shape("breastSize", breastSize);
    shape("upperBodyWeight", upperBodyWeight);
    shape("lowerBodyWeight", lowerBodyWeight);
    shape("waistSize", waistSize);
    shape("noseSize", noseSize);
    shape("noseInclination", noseInclination);
    shape("jawSize", jawSize);
    shape("mouthSize", mouthSize);
    shape("height", height);
}

}
