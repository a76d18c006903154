#pragma once

#include <string>
#include <vector>

#include "game/Common.h"

namespace Engine {
class AimIK;
}

namespace Velmorian {

class CombatController;

/// Keeps the point at which a fighter's upper body aims: its target's hit marker in combat, a resting point ahead of
/// it otherwise. It also picks the part of the figure that aims, and along which axis, for the ranged weapon in hand.
class AIAimController final : public Component {
public:
    static void Describe(Type<AIAimController>& type);

    /// From the first frame on.
    GameObject* AimTarget() const { return m_reticleAimTarget; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Initialize();
    void HandleCharacterCreated();
    void OnAIEquipmentLoaded();
    void HandleTargetChanged();
    Vec3 RestingPoint() const;

    std::string m_aimMarkerName = "hit_marker";
    Ref<AimIK> m_aimIK;
    Ref<GameObject> m_defaultAimTarget;
    Ref<GameObject> m_defaultAimTransform;
    Vec3 m_defaultAimAxis = FORWARD;
    std::vector<Ref<GameObject>> m_aimTransforms;

    Ref<GameObject> m_reticleAimTarget;
    /// None without a target, and when the target's marker is gone.
    Ref<GameObject> m_enemyAimTarget;
    Ref<CombatController> m_combatController;
};

}
