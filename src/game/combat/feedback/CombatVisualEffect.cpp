/*
 * Plays a particle effect from a pool built on one template, at a fixed place or following an
 * object. Both Play overloads here lead to Start, which resets what the previous use may have left
 * on the pooled object before playing it.
 */
#include "game/combat/feedback/CombatVisualEffect.h"

#include "game/world/objects/CopyTransformPosition.h"

namespace Velmorian {

void CombatVisualEffect::Describe(Type<CombatVisualEffect>& type) {
    type.Field("particleEffectTemplate", &CombatVisualEffect::m_particleEffectTemplate);
}

PooledParticleEffect* CombatVisualEffect::Play(Vec3 position, Quat rotation, std::optional<float> duration) {
    return Start(position, rotation, nullptr, duration);
}

PooledParticleEffect* CombatVisualEffect::Play(GameObject* source, bool attachToTransform,
                                               std::optional<float> duration) {
    if (!source) return Play(duration);
    return Start(source->Position(), source->Rotation(), attachToTransform ? source : nullptr, duration);
}

void CombatVisualEffect::OnCreate() {
    m_instanceName = fmt::format("[POOLED_EFFECT]_{}_{}", Owner().GetName(), Owner().InstanceId());
    m_pool.emplace(m_particleEffectTemplate);
}

void CombatVisualEffect::OnDestroy() {
    if (m_pool) m_pool->Dispose();
}

PooledParticleEffect* CombatVisualEffect::Start(Vec3 position, Quat rotation, GameObject* followed,
                                                std::optional<float> duration) {
    // The pool exists only from OnCreate on; before that callers get null.
    if (!m_pool) return nullptr;
    PooledParticleEffect& effect = m_pool->GetObject();
    GameObject& object = effect.Owner();
    if (object.GetName() != m_instanceName) object.SetName(m_instanceName);
    object.SetParent(nullptr);
    object.SetPositionAndRotation(position, rotation);
    // Set on every start, with null as well, so that a reused effect lets go of the object it
    // followed last. Following goes through this component, not through a parent.
    object.GetOrAddComponent<CopyTransformPosition>().SetTarget(followed);
    // Without a duration the effect isn't told one, and keeps whatever it has.
    if (duration) effect.SetDuration(*duration);
    effect.Play();
    return &effect;
}

}
