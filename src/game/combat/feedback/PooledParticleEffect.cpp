/*
 * Runs one timed play after another on the same object. Play resets the clock, OnUpdate advances
 * it, and Stop or destruction ends the play and raises Expired. The pool callbacks switch the
 * object on and off between plays.
 */
#include "game/combat/feedback/PooledParticleEffect.h"

#include "game/core/time/TimeManager.h"

namespace Velmorian {

void PooledParticleEffect::Describe(Type<PooledParticleEffect>& type) {
    type.Field("autoExpire", &PooledParticleEffect::m_autoExpire);
    type.Field("duration", &PooledParticleEffect::m_duration);
    type.Field("onPlay", &PooledParticleEffect::m_onPlay);
    type.Field("onStop", &PooledParticleEffect::m_onStop);
    type.Field("onPooledInstanceCreated", &PooledParticleEffect::m_onPooledInstanceCreated);
    type.Field("onPooledInstanceRestored", &PooledParticleEffect::m_onPooledInstanceRestored);
    type.Field("onPooledInstanceFreed", &PooledParticleEffect::m_onPooledInstanceFreed);
}

void PooledParticleEffect::Play() {
    if (m_isPlaying) return;
    m_elapsedDuration = 0.0f;
    m_isPlaying = true;
    m_onPlay();
}

void PooledParticleEffect::Stop() {
    if (!m_isPlaying) return;
    m_onStop();
    // Cleared before Expired is raised, so that whoever gets the instance next can call Play; with
    // the flag still set, Play would return at once.
    m_isPlaying = false;
    Expired(*this);
}

void PooledParticleEffect::OnPooledInstanceRestored() {
    m_onPooledInstanceRestored();
    Owner().SetActive(true);
}

void PooledParticleEffect::OnPooledInstanceFreed() {
    m_onPooledInstanceFreed();
    Owner().SetActive(false);
}

void PooledParticleEffect::OnUpdate() {
    // Without automatic expiry the effect plays until somebody stops it.
    if (!m_isPlaying || !m_autoExpire) return;
    m_elapsedDuration += TimeManager::DeltaTime();
    if (m_elapsedDuration >= m_duration) Stop();
}

void PooledParticleEffect::OnDestroy() {
    // An effect destroyed in mid-play still reports that it has expired, but does not raise
    // m_onStop.
    if (std::exchange(m_isPlaying, false)) Expired(*this);
}

}
