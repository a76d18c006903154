#pragma once

#include "engine/avatar/AvatarParts.h"
#include "game/Common.h"
#include "game/core/classes/ClassTypes.h"

namespace Velmorian {

/// The things that are picked from a list of a CharacterCustomizationSet.
enum class LookChoice {
    BodyType,
    BodyTone,
    FaceType,
    Eyebrows,
    FaceMarkings,
    HairType,
    HairColor,
    BeardType,
    BeardColor
};

/// What the player has chosen for one class. An index beyond its list selects nothing.
struct CharacterCreationParameters {
    PlayerGender gender = PlayerGender::Male;
    std::array<int, 9> indices{0, 1, 0, 2, 3, 4, 0, 1, 0};
    BodyShape shape;

    int& operator[](LookChoice choice) { return indices[int(choice)]; }
    int operator[](LookChoice choice) const { return indices[int(choice)]; }
};

}
