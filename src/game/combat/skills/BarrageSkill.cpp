/*
 * Runs a cast as a task that drops shots around a fixed centre until the duration is over, waits
 * for the pool to have no active shot, and then expires the cast. Derived classes subscribe to the
 * shots through Watch and may choose the bearing.
 */
#include "game/combat/skills/BarrageSkill.h"

#include "game/combat/projectiles/CombatProjectile.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

void BarrageSkill::Describe(Type<BarrageSkill>& type) {
    type.Field("damage", &BarrageSkill::m_damage);
    type.Field("spellDuration", &BarrageSkill::m_spellDuration);
}

void BarrageSkill::OnExecute() {
    m_task = m_projectile ? TaskManager::StartTask(DropShotsAsync(this)) : TaskHandle();
    // With no holder there is no task to end the cast, so it ends here.
    if (!m_task) Expire();
}

void BarrageSkill::CreateHolders() {
    m_projectile = MakeProjectile(m_projectilePrefab);
}

Vec3 BarrageSkill::DrawBearing() const {
    const Vec2 point = Random::InsideUnitCircle();
    return Normalized(Vec3(point.x, 0.0f, point.y));
}

Routine BarrageSkill::DropShotsAsync(Ref<BarrageSkill> self) {
    const float endTime = TimeManager::Time() + self->m_spellDuration;
    // Read once, so the barrage does not follow a moving target.
    const Vec3 centre = self->AimedPosition();
    // The skill is tested again after each wait, as it may be gone by then. A duration of 3 with
    // an interval of 1 drops shots at 0, 1 and 2.
    while (self && self->HasCaster() && TimeManager::Time() < endTime) {
        self->DropShot(centre);
        co_await Seconds(self->m_spawnInterval);
    }
    while (self && self->m_projectile && self->m_projectile->AnyActiveInstances()) co_await NextFrame();
    if (self) self->Expire();
}

void BarrageSkill::OnCleanup() {
    m_task.Kill();
    PlayerSkill::OnCleanup();
}

void BarrageSkill::DropShot(Vec3 centre) {
    const Vec3 bearing = DrawBearing();
    // A draw of 0.5 with a radius of 8 and a height of 10 starts the shot 4 units out and 10 above
    // the centre.
    const Vec3 position = centre + bearing * (Random::Value() * m_spawnRadius) + UP * m_spawnHeight;
    if (PooledProjectile* shot = m_projectile->SpawnAndFire(&Caster(), position, Quat())) Watch(shot->Owner());
}

}
