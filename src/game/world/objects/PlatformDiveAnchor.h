#pragma once

#include "game/Common.h"

namespace Velmorian {

class WaterVolume;

/// A box trigger on the edge of a platform, facing the water. It turns a jump that would land there into a dive.
class PlatformDiveAnchor final : public Component {
public:
    static void Describe(Type<PlatformDiveAnchor>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void HandlePlayerWillJump();
    bool WillPlayerHitWater() const;

    Ref<WaterVolume> m_waterVolume;
    float m_headingThreshold = 0.7f;  ///< the least dot product of the anchor's and the player's forward

    bool m_isPlayerTouching = false;
};

}
