/*
 * Starts one random clip and then keeps the pitch of its audio source in step with the time scale.
 */
#include "game/combat/feedback/shot_camera/AS_SoundOnHit.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

void AS_SoundOnHit::Describe(Type<AS_SoundOnHit>& type) {
    type.Field("sounds", &AS_SoundOnHit::m_sounds);
}

void AS_SoundOnHit::OnStart() {
    // With no clips the source stays unset, which also turns OnUpdate into a no-op.
    if (!m_sounds.empty()) m_audioSource = GetComponent<AudioSource>();
    if (!m_audioSource) return;
    // At a time scale of 0.08 the clip starts at pitch 0.5; the next OnUpdate sets the bare scale.
    m_audioSource->SetPitch(std::max(TimeManager::TimeScale(), 0.5f));
    m_audioSource->PlayOneShot(m_sounds[Random::Range(0, int(m_sounds.size()))]);
}

void AS_SoundOnHit::OnUpdate() {
    if (m_audioSource) m_audioSource->SetPitch(TimeManager::TimeScale());
}

}
