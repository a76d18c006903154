/*
 * Turns a playing effect into particles, once a frame after the object has moved. Play resets the
 * clock and the debt of each emitter; OnLateUpdate then runs every emitter over the span from
 * m_time to m_time + seconds and hands the particles to the shared ParticleCloud. Playing ends by
 * itself when no emitter reports that it has more to do.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/effects/ParticleCloud.h"
#include "engine/object/Time.h"

namespace Engine {
namespace {

/// A longer step in one frame is a teleport, and leaves no wake.
constexpr float LONGEST_STEP = 10.0f;

}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("effect", &ParticleSystem::m_effect);
    type.Field("playOnEnable", &ParticleSystem::m_playOnEnable);
    type.Message("Play", &ParticleSystem::Play);
    type.Message("Stop", &ParticleSystem::Stop);
    type.UpdateOrder(901);
}

void ParticleSystem::Play() {
    if (!m_effect) return;
    m_isPlaying = true;
    m_isFirstFrame = true;
    m_time = 0.0f;
    // RunEmitter indexes this by emitter, and OnLateUpdate loops over its size, so it must be
    // filled before the first update.
    m_owed.assign(m_effect->emitters.size(), 0.0f);
}

void ParticleSystem::OnEnable() {
    if (m_playOnEnable) Play();
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = Time::Delta();
    if (!m_isPlaying || seconds <= 0.0f) return;

    const Vec3 position = Owner().Position();
    // Setting the last position to the current one makes the distance travelled zero, so neither a
    // start nor a teleport emits along a path.
    if (std::exchange(m_isFirstFrame, false) || Distance(position, m_lastPosition) > LONGEST_STEP)
        m_lastPosition = position;
    m_isPlaying = false;
    // The |= doesn't short-circuit, so every emitter runs even when an earlier one is still
    // active.
    for (std::size_t i = 0; i < m_owed.size(); ++i) m_isPlaying |= RunEmitter(i, position, seconds);
    m_lastPosition = position;
    m_time += seconds;
}

bool ParticleSystem::RunEmitter(std::size_t index, Vec3 position, float seconds) {
    const ParticleEmitter& emitter = m_effect->emitters[index];
    const float end = m_time + seconds;
    if (end <= emitter.delay) return true;

    ParticleCloud& cloud = ParticleCloud::Get();
    // Holds in just one frame, the one in which the delay runs out, since the next begins after
    // it. The burst therefore comes once, also with a delay of 0.
    if (m_time <= emitter.delay)
        for (int i = 0; i < emitter.burst; ++i) cloud.Emit(emitter, Owner(), position, 0.0f);

    const float stop = emitter.duration > 0.0f ? emitter.delay + emitter.duration : INFINITE;
    // The part of this frame in which the emitter is active. With a delay of 0.5 and a duration of
    // 1, a frame from 1.4 to 1.6 counts for 0.1 seconds.
    const float emitting = std::min(end, stop) - std::max(m_time, emitter.delay);
    if (emitting <= 0.0f) return false;

    m_owed[index] += emitter.rate * emitting + emitter.perMetre * Distance(position, m_lastPosition);
    // Only whole particles are emitted and the rest is carried over: 2.7 owed gives 2 now and
    // leaves 0.7. Without that, a low rate at a high frame rate would never emit.
    const int count = int(m_owed[index]);
    m_owed[index] -= float(count);
    // Spread over the frame's time and path, or a fast shot would leave clumps.
    for (int i = 1; i <= count; ++i) {
        const float share = float(i) / float(count);
        cloud.Emit(emitter, Owner(), Lerp(m_lastPosition, position, share), (1.0f - share) * seconds);
    }
    return emitter.rate > 0.0f || emitter.perMetre > 0.0f;
}

}
