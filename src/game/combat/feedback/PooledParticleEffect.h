#pragma once

#include "game/Common.h"
#include "game/core/pools/Pool.h"

namespace Velmorian {

/// One playing of a CombatVisualEffect. Its template wires playing and stopping to what it shows.
/// Once it has expired, the pool may hand it to somebody else.
class PooledParticleEffect final : public Component, public IPoolable<PooledParticleEffect> {
public:
    static void Describe(Type<PooledParticleEffect>& type);

    /// Whether the duration counts.
    bool AutoExpire() const { return m_autoExpire; }
    void SetAutoExpire(bool autoExpire) { m_autoExpire = autoExpire; }
    /// In seconds. It stays with this instance for its later plays.
    float Duration() const { return m_duration; }
    void SetDuration(float duration) { m_duration = duration; }
    bool IsPlaying() const { return m_isPlaying; }

    void Play();
    /// Returns the effect to its pool.
    void Stop();

    void OnPooledInstanceCreated() override { m_onPooledInstanceCreated(); }
    void OnPooledInstanceRestored() override;
    void OnPooledInstanceFreed() override;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    bool m_autoExpire = true;
    float m_duration = 0.0f;
    WiredEvent<> m_onPlay;
    WiredEvent<> m_onStop;
    WiredEvent<> m_onPooledInstanceCreated;
    WiredEvent<> m_onPooledInstanceRestored;
    WiredEvent<> m_onPooledInstanceFreed;

    bool m_isPlaying = false;
    float m_elapsedDuration = 0.0f;
};

}
