#pragma once

#include "engine/object/Scenes.h"
#include "game/Common.h"

namespace Velmorian {

/// Lets a menu button change the scene directly, without the loading screen.
class menuStart final : public Component {
public:
    static void Describe(Type<menuStart>& type) { type.Message("changemenuscene", &menuStart::changemenuscene); }

    void changemenuscene(std::string_view scenename) { Scenes::Load(scenename); }
};

}
