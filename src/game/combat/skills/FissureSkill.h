#pragma once

#include "game/combat/skills/PlayerSkill.h"

namespace Velmorian {

/// Sends an effect with a CollisionHelper along the ground, and strikes the enemies that it touches while it lasts.
class FissureSkill : public PlayerSkill {
public:
    void OnExecute() override;

protected:
    virtual void Strike(Character& enemy) = 0;

    Ref<GameObject> m_effectPrefab;
    Vec3 m_effectOffset;  ///< In the caster's frame.

private:
    void CreateHolders() override;
    bool IsUnderWay() const override { return m_playing != nullptr; }
    void HandleImpactEffectCollision(Character& character);
    void HandleImpactEffectExpired(PooledParticleEffect& effect);

    Ref<CombatVisualEffect> m_effect;
    Ref<PooledParticleEffect> m_playing;
};

}
