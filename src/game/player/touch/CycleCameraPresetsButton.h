#pragma once

#include "game/Common.h"

namespace Engine {
class RectTransform;
}

namespace Velmorian {

/// Steps through the follow camera's presets, and moves the reticle to where each one aims.
class CycleCameraPresetsButton final : public Component {
public:
    static void Describe(Type<CycleCameraPresetsButton>& type);

    void Cycle();

private:
    void OnStart() override { PlaceReticle(); }

    void PlaceReticle();

    Ref<RectTransform> m_aimReticle;
};

}
