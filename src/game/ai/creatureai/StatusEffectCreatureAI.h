#pragma once

#include "game/Common.h"
#include "game/combat/status/IStatusEffectHandler.h"

namespace Engine {
class Animator;
class CreatureAI;
}

namespace Velmorian {

/// Lets stuns, slow-downs and knock-downs work on a creature that runs its own mind.
class StatusEffectCreatureAI final : public Component, public IStatusEffectHandler {
public:
    static void Describe(Type<StatusEffectCreatureAI>& type);

    bool OnStunBegin(Character* attacker) override;
    void OnStunEnd() override;
    bool OnSlowDownBegin(Character* attacker, int percentage) override;
    void OnSlowDownEnd() override;
    bool OnKnockDownBegin(Character* attacker, Vec3 awayFrom) override;
    void OnKnockDownEnd() override;

private:
    void OnCreate() override;
    /// Frozen and halted, with the animator's flag set.
    bool Hold(Name flag, bool allowed);
    void Release(Name flag);

    bool m_canBeStunned = true;
    bool m_canBeKnocked = true;
    /// The run speed that it gets back when a slow-down ends.
    float m_startSpeed = 5.0f;

    Ref<Animator> m_animator;
    Ref<CreatureAI> m_creatureAI;
};

}
