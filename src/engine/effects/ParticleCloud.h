#pragma once

#include "engine/effects/ParticleEffect.h"
#include "engine/math/Random.h"
#include "engine/object/Singleton.h"
#include "engine/render/DynamicRenderer.h"

namespace Engine {

/// All living particles of the scene. They are kept here and not by the systems that emit them, so that the sparks of a
/// shot, or the smoke of a fire, fade out after their object has gone back to its pool.
class ParticleCloud final : public DynamicRenderer, public Singleton<ParticleCloud> {
public:
    struct Particle {
        const ParticleEmitter* emitter = nullptr;
        Ref<GameObject> source;
        Vec3 origin;  ///< Where the source was at birth or, for an attached particle, is now.
        Vec3 position;
        Vec3 velocity;
        Vec3 groundNormal = UP;
        float age = 0.0f;
        float life = 0.0f;
        float size = 0.0f;
        float angle = 0.0f;
        float spin = 0.0f;
        std::uint32_t variant = 0;
    };

    /// Beyond this many, new particles are dropped.
    static constexpr std::size_t CAPACITY = 4096;

    static void Describe(Type<ParticleCloud>& type);

    /// The scene's cloud, which is made on first use.
    static ParticleCloud& Get();

    /// One particle, as if the source had stood at `origin` and had emitted it `age` seconds ago.
    /// The emitter must outlive the scene, as those of loaded assets do.
    void Emit(const ParticleEmitter& emitter, GameObject& source, Vec3 origin, float age);
    std::span<const Particle> Particles() const { return m_particles; }

    void Build(GeometryBatch& batch) const override;

private:
    struct Impact {
        Ref<GameObject> source;
        Ref<GameObject> other;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void FollowShift(Vec3 offset);
    void Collide(Particle& particle, Vec3 from);
    float Draw(Vec2 range) { return m_random.Range(range.x, range.y); }
    Vec3 DrawPoint(EmitterVolume volume);
    Vec3 DrawDirection(Vec3 axis, float spread);

    std::vector<Particle> m_particles;
    std::vector<Impact> m_impacts;
    RandomStream m_random;
};

}
