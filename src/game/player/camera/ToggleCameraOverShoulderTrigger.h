#pragma once

#include "game/Common.h"

namespace Velmorian {

/// A volume that switches the over-the-shoulder view on or off when the hero enters it.
class ToggleCameraOverShoulderTrigger final : public Component {
public:
    static void Describe(Type<ToggleCameraOverShoulderTrigger>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    bool m_setEnabled = false;
};

}
