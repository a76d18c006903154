#pragma once

#include "game/Common.h"

namespace Velmorian {

class HorseController;
class WaterVolume;

/// Tells a ridden horse when the water gets deep enough to swim or shallow enough to walk, and forbids the gallop
/// in any water. It follows one volume at a time: the first entered.
class HorseSwimmingStarter final : public Component {
public:
    void OnWaterVolumeEnter(WaterVolume& volume);
    void OnWaterVolumeExit(WaterVolume& volume);
    /// For a horse that a saved game puts back into deep water.
    void OnRestoreSwimState(WaterVolume& volume);
    /// The volume that it is in, if any.
    const WaterVolume* Water() const { return m_waterVolume; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<HorseController> m_horseController;
    Ref<WaterVolume> m_waterVolume;
    bool m_isInDeepWater = false;
};

}
