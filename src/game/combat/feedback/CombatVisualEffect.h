#pragma once

#include "game/combat/feedback/PooledParticleEffect.h"

#include <optional>

namespace Velmorian {

/// The holder of one kind of effect, with the pool of its instances. CombatUtils makes and destroys it.
/// Each Play gives the instance that it started; none only from a holder without a sound template.
class CombatVisualEffect final : public Component {
public:
    static void Describe(Type<CombatVisualEffect>& type);

    PooledParticleEffect* Play(Vec3 position, Quat rotation, std::optional<float> duration = {});
    PooledParticleEffect* Play(Vec3 position, std::optional<float> duration = {}) {
        return Play(position, Quat(), duration);
    }
    /// At the world's origin.
    PooledParticleEffect* Play(std::optional<float> duration = {}) { return Play(Vec3(), duration); }
    /// At the source's pose, which an attached effect keeps following.
    PooledParticleEffect* Play(GameObject* source, bool attachToTransform, std::optional<float> duration = {});

private:
    void OnCreate() override;
    void OnDestroy() override;
    PooledParticleEffect* Start(Vec3 position, Quat rotation, GameObject* followed, std::optional<float> duration);

    Ref<GameObject> m_particleEffectTemplate;
    std::optional<Pool<PooledParticleEffect>> m_pool;
    std::string m_instanceName;
};

}
