#pragma once

#include "game/Common.h"

namespace Engine {
class LookAtIK;
}

namespace Velmorian {

class CombatController;

/// Turns a creature's head and body towards its combat target, fading in and out. It sits beside the CombatController.
class CreatureHeadIK final : public Component {
public:
    static void Describe(Type<CreatureHeadIK>& type);

    /// Whether the head may look at a target.
    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool active) { m_isActive = active; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDead() { m_isDead = true; }
    void HandleTargetChanged();

    Ref<LookAtIK> m_lookAtIK;
    Ref<GameObject> m_defaultLookAtTarget;
    /// The change of weight per second.
    float m_smoothing = 2.0f;
    bool m_isActive = true;

    Ref<CombatController> m_combatController;
    bool m_isDead = false;
};

}
