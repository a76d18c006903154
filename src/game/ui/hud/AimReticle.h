#pragma once

#include "game/Common.h"

namespace Engine {
class Image;
}

namespace Velmorian {

/// Shows its object's image while the player aims freely: as Ranger or Mage, without a locked target.
class AimReticle final : public Component {
    void OnStart() override;
    void OnUpdate() override;

    Ref<Image> m_reticle;
};

}
