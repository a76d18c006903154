#pragma once

#include "game/combat/skills/PlayerSkill.h"

namespace Velmorian {

/// Drops shots at intervals around the place where the caster's target stood at the start, or else around the caster.
/// The cast expires when the last of them has ended.
class BarrageSkill : public PlayerSkill {
public:
    static void Describe(Type<BarrageSkill>& type);

    void OnExecute() override;

protected:
    void CreateHolders() override;
    /// Subscribes to a shot that has just been fired.
    virtual void Watch(GameObject& shot) = 0;
    /// The horizontal direction from the centre to the next shot.
    virtual Vec3 DrawBearing() const;

    int m_damage = 0;
    float m_spawnRadius = 0.0f;
    float m_spawnHeight = 0.0f;
    float m_spawnInterval = 0.0f;
    Ref<GameObject> m_projectilePrefab;

private:
    static Routine DropShotsAsync(Ref<BarrageSkill> self);

    bool IsUnderWay() const override { return m_task.IsRunning(); }
    void OnCleanup() override;
    void DropShot(Vec3 centre);

    float m_spellDuration = 0.0f;

    Ref<CombatProjectile> m_projectile;
    TaskHandle m_task;
};

}
