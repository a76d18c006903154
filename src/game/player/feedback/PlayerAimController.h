#pragma once

#include "game/Common.h"

#include <string>

namespace Engine {
class AimIK;
}

namespace Velmorian {

class PlayerClass;
class PlayerController;

/// Keeps the point that the hero shoots at (the target's marker, else what lies under the reticle) and bends the
/// current class's upper body towards it.
class PlayerAimController final : public Component {
public:
    static void Describe(Type<PlayerAimController>& type);

    /// From the start step on.
    GameObject& AimTarget() const { return *m_reticleAimTarget; }
    /// 0..1: how far the body follows the aim.
    float IKWeight() const { return m_ikWeight; }
    void SetIKWeight(float weight) { m_ikWeight = weight; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void OnPlayerClassChanged();
    void OnClassWeaponChanged(PlayerClass& playerClass);
    void OnPlayerTargetChanged();
    Vec3 FindGoal() const;

    LayerMask m_aimCollisionMask;
    std::string m_aimMarkerName = "hit_marker";
    Curve m_aimStrengthByDistance;
    float m_aimSmoothness = 0.0f;  // metres a second
    bool m_smoothAiming = false;

    Ref<PlayerController> m_playerController;
    Ref<GameObject> m_reticleAimTarget;
    Ref<GameObject> m_enemyAimTarget;
    Ref<AimIK> m_aimIK;
    float m_ikWeight = 1.0f;
};

}
