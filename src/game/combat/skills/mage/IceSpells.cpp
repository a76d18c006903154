/*
 * Deals ice damage with a chance to freeze, once per struck enemy or in repeated pulses.
 * IceShatterer only supplies the Strike hook. Storm starts a task in OnExecute that strikes around
 * a fixed point, and IsUnderWay reports that task so that the end of the animation does not expire
 * the cast early. The task itself expires the cast when the storm is over.
 */
#include "game/combat/skills/mage/IceSpells.h"

#include "engine/render/Material.h"
#include "game/combat/feedback/CameraShakes.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/core/characters/Character.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

void IceShatterer::Describe(Type<IceShatterer>& type) {
    type.Field("damage", &IceShatterer::m_damage);
    type.Field("freezeDuration", &IceShatterer::m_freezeDuration);
    type.Field("chanceToFreeze", &IceShatterer::m_chanceToFreeze);
    type.Field("iceEffectPrefab", &IceShatterer::m_effectPrefab);
    type.Field("iceMaterial", &IceShatterer::m_iceMaterial);
    type.Field("iceEffectOffset", &IceShatterer::m_effectOffset);
}

void IceShatterer::Strike(Character& enemy) {
    DoDamageToCharacter(enemy, ElementalDamage::Ice, m_damage);
    ApplyFreezingEffect(enemy, m_chanceToFreeze, m_freezeDuration, m_iceMaterial, IfFrozen::Keep);
    OfferTarget(enemy);
}

void Storm::Describe(Type<Storm>& type) {
    type.Field("damagePerSecond", &Storm::m_damagePerSecond);
    type.Field("stormDuration", &Storm::m_stormDuration);
    type.Field("freezeDuration", &Storm::m_freezeDuration);
    type.Field("chanceToFreeze", &Storm::m_chanceToFreeze);
    type.Field("areaOfEffect", &Storm::m_areaOfEffect);
    type.Field("areaOfEffectMask", &Storm::m_areaOfEffectMask);
    type.Field("stormEffectPrefab", &Storm::m_stormEffectPrefab);
    type.Field("iceMaterial", &Storm::m_iceMaterial);
}

void Storm::OnExecute() {
    m_task = m_stormEffect ? TaskManager::StartTask(CreateStormAsync(this)) : TaskHandle();
    // Without an effect holder there is no storm at all, and no task that would end the cast
    // later.
    if (!m_task) Expire();
}

Routine Storm::CreateStormAsync(Ref<Storm> self) {
    // Taken once: the storm stays here even if the target walks off.
    const Vec3 centre = self->AimedPosition();
    const float endTime = TimeManager::Time() + self->m_stormDuration;
    // Kept in a local, so that the effect can be stopped even when the skill has gone.
    const Ref<PooledParticleEffect> effect = self->m_stormEffect->Play(centre);
    ShakeCamera(Shake::StormSkillShake);
    // Tested anew after each wait, since the skill or its caster may have gone meanwhile. The
    // first strike comes at once: a duration of 2.5 strikes at about 0, 1 and 2 seconds, and the
    // storm ends at about 3, after the last wait.
    while (self && self->HasCaster() && TimeManager::Time() < endTime) {
        self->StrikeAround(centre);
        co_await Seconds(1.0f);
    }
    if (effect) effect->Stop();
    if (self) self->Expire();
}

void Storm::CreateHolders() {
    m_stormEffect = MakeEffect(m_stormEffectPrefab);
}

void Storm::StrikeAround(Vec3 centre) {
    for (const Ref<Character>& enemy : EnemiesWithin(centre, m_areaOfEffect, m_areaOfEffectMask)) {
        DoDamageToCharacter(*enemy, ElementalDamage::Ice, m_damagePerSecond);
        ApplyFreezingEffect(*enemy, m_chanceToFreeze, m_freezeDuration, m_iceMaterial, IfFrozen::Keep);
        OfferTarget(*enemy);
    }
}

}
