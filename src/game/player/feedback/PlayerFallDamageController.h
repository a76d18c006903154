#pragma once

#include "game/Common.h"

namespace Velmorian {

/// Hurts the hero by the height between the messages "OnPlayerFallStart" and "OnPlayerFallEnd", unless in water.
class PlayerFallDamageController final : public Component {
public:
    static void Describe(Type<PlayerFallDamageController>& type);

private:
    void OnPlayerFallStart() { m_startHeight = Owner().Position().y; }
    void OnPlayerFallEnd();

    Curve m_damagePerHeight;  // from metres to the share of the maximum health
    float m_startHeight = 0.0f;
};

}
