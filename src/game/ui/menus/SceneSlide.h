#pragma once

#include "game/ui/menus/UITexture.h"

namespace Velmorian {

/// A still picture of the scene, from the camera on its object. Author the object inactive: the picture is taken in the
/// frame in which it is first asked for.
class SceneSlide final : public Component {
public:
    Sprite& Picture();

private:
    void OnDestroy() override;
    Routine ExposeAsync();

    UITexture m_picture;
};

}
