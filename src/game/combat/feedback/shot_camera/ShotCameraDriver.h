#pragma once

#include "game/Common.h"

namespace Velmorian {

class AS_ActionPreset;
class AS_IBulletHiter;

/// On a projectile: looks ahead for targets and tells the moments of its flight to one of the shot camera's presets.
class ShotCameraDriver : public Component {
protected:
    /// `chance` is in percent, less one: 100 films 99 shots in 100, and 1 none.
    static bool RollForFilming(int chance);

    /// Picks a preset, if the scene has a shot camera, and reports the targets in the line of fire.
    void BeginFilming();
    void ReportHit(const AS_IBulletHiter* target);
    void EndFilming();

    /// The target that the collider belongs to, if the shot is to show it.
    virtual AS_IBulletHiter* FindTarget(const Collider& collider) const = 0;

    float m_runningRaylength = 40.0f;     ///< How far it looks ahead in flight.
    float m_detectorRayLength = 2000.0f;  ///< And in the moment of firing.
    LayerMask m_detectMask = LayerMask::Everything();

private:
    void OnUpdate() override;

    Ref<AS_ActionPreset> m_actionPreset;
    bool m_sawEnemy = false;
    bool m_hitEnemy = false;
};

}
