#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

#include <vector>

namespace Engine {

class ParticleEffect;

/// Emits a ParticleEffect at its object, in scaled time. What it has emitted lives out its life whatever becomes of the
/// system. Particles only decorate: they never draw from the rules' random generator.
class ParticleSystem final : public Component {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// From Play until Stop, until it is disabled, or until every emitter has finished.
    bool IsPlaying() const { return m_isPlaying; }
    /// Starts over. The first particles appear late in this frame, so the object may still be moved.
    void Play();
    void Stop() { m_isPlaying = false; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;
    /// False once the emitter has finished.
    bool RunEmitter(std::size_t index, Vec3 position, float seconds);

    Ref<ParticleEffect> m_effect;
    bool m_playOnEnable = true;

    bool m_isPlaying = false;
    bool m_isFirstFrame = false;
    float m_time = 0.0f;
    Vec3 m_lastPosition;
    std::vector<float> m_owed;  ///< For each emitter, the fraction of a particle that it has yet to emit.
};

}
