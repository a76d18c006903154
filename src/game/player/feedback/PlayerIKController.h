#pragma once

#include "game/Common.h"

namespace Engine {
class BipedIK;
}

namespace Velmorian {

class PlayerClass;

/// Switches foot IK on the model of the class that becomes current.
class PlayerIKController final : public Component {
public:
    static void Describe(Type<PlayerIKController>& type);

    bool EnableFootIK() const { return m_enableFootIK; }
    void ConfigureFootIK(PlayerClass& playerClass);

private:
    void ActivateBipedIK();

    bool m_enableFootIK = false;
    float m_delay = 0.2f;
    Ref<BipedIK> m_bipedIK;
};

}
