#pragma once

#include "game/Common.h"
#include "game/core/classes/ClassTypes.h"

#include <string>

namespace Engine {
class Archive;
}

namespace Velmorian {

/// The look that the player gave one class. A part that was not chosen has an empty resource path.
struct CustomizationSaveData {
    PlayerGender gender = PlayerGender::Male;

    std::string bodyTextureResource;
    std::string faceTextureResource;
    std::string faceMarkingsResource;
    std::string eyebrowTextureResource;
    std::string hairMeshResource;
    std::string hairTextureResource;
    std::string hairStubbleMeshResource;
    std::string hairStubbleTextureResource;
    std::string beardMeshResource;
    std::string beardTextureResource;
    std::string beardStubbleMeshResource;
    std::string beardStubbleTextureResource;

    Color eyebrowsColor{0, 0, 0, 1};
    Color bodyTone{1, 1, 1, 1};
    Color hairColor{0, 0, 0, 1};
    Color beardColor{0, 0, 0, 1};

    // The body's shape, each 0..1.
    float breastSize = 0.5f;
    float upperBodyWeight = 0.5f;
    float lowerBodyWeight = 0.5f;
    float waistSize = 0.5f;
    float noseSize = 0.5f;
    float noseInclination = 0.5f;
    float jawSize = 0.5f;
    float mouthSize = 0.5f;
    float height = 0.5f;

    void Members(Archive& archive);
};

}
