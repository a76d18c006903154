#pragma once

#include "game/combat/skills/FissureSkill.h"

namespace Velmorian {

/// Hurts and may freeze the enemies ahead.
class IceShatterer final : public FissureSkill {
public:
    static void Describe(Type<IceShatterer>& type);

private:
    void Strike(Character& enemy) override;

    int m_damage = 0;
    float m_freezeDuration = 0.0f;
    int m_chanceToFreeze = 0;
    Ref<Material> m_iceMaterial;
};

/// Hurts and may freeze, once a second, all enemies around the place where the caster's target stood.
class Storm final : public PlayerSkill {
public:
    static void Describe(Type<Storm>& type);

    void OnExecute() override;

private:
    static Routine CreateStormAsync(Ref<Storm> self);

    void CreateHolders() override;
    bool IsUnderWay() const override { return m_task.IsRunning(); }
    void StrikeAround(Vec3 centre);

    int m_damagePerSecond = 0;
    float m_stormDuration = 0.0f;
    float m_freezeDuration = 0.0f;
    int m_chanceToFreeze = 0;
    float m_areaOfEffect = 0.0f;
    LayerMask m_areaOfEffectMask;
    Ref<GameObject> m_stormEffectPrefab;
    Ref<Material> m_iceMaterial;

    Ref<CombatVisualEffect> m_stormEffect;
    TaskHandle m_task;
};

}
