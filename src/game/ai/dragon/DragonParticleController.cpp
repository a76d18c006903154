/*
 * Answers footfall messages with dust at the feet and one shake of the player's camera. The socket
 * and effect lists run parallel and are indexed by foot id. Playing an effect detaches it from the
 * body, which is why destruction has to collect the detached ones.
 */
#include "game/ai/dragon/DragonParticleController.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "game/ai/frame/AINames.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void DragonParticleController::Describe(Type<DragonParticleController>& type) {
    using Self = DragonParticleController;
    type.Field("cameraShakeProfile", &Self::m_cameraShakeProfile);
    type.Field("minSpeedToShowEffects", &Self::m_minSpeedToShowEffects);
    type.Field("particleEffectSockets", &Self::m_particleEffectSockets);
    type.Field("particleEffects", &Self::m_particleEffects);
    type.Message("OnDragonFootOnGround", &Self::OnDragonFootOnGround);
}

void DragonParticleController::OnStart() {
    if (const PlayerController* player = PlayerController::GetInstance()) m_camera = &player->GetCamera();
    m_animator = GetComponentInChildren<Animator>();
}

void DragonParticleController::OnDestroy() {
    // The dust left behind where the feet came down goes with the body.
    for (const Ref<ParticleSystem>& effect : m_particleEffects)
        if (effect && !effect->Owner().IsDescendantOf(Owner())) Destroy(effect->Owner());
}

void DragonParticleController::OnDragonFootOnGround(int footMask) {
    if (!m_animator || m_animator->GetFloat(AIParameter::MOVE_INPUT) < m_minSpeedToShowEffects) return;
    // Mask 5, binary 0101, plays feet 0 and 2.
    for (int foot = FRONT_LEFT_FOOT_ID; foot < FOOT_COUNT; ++foot)
        if ((footMask & (1 << foot)) != 0) PlayParticleEffect(foot);
    // The mask here is 15, so bits beyond the four feet shake nothing. Several feet landing in one
    // message still shake the camera once.
    constexpr int ALL_FEET = (1 << FOOT_COUNT) - 1;
    if ((footMask & ALL_FEET) != 0 && m_camera) m_camera->SendMessage("OnCameraShake", m_cameraShakeProfile);
}

void DragonParticleController::PlayParticleEffect(int footID) {
    if (footID < 0) return;
    const auto foot = static_cast<std::size_t>(footID);
    // Either list may be shorter than the number of feet; a foot without an entry in both shows no
    // dust.
    if (foot >= m_particleEffectSockets.size() || foot >= m_particleEffects.size()) return;
    const GameObject* socket = m_particleEffectSockets[foot];
    ParticleSystem* effect = m_particleEffects[foot];
    if (!socket || !effect) return;
    effect->Stop();
    effect->Owner().SetParent(nullptr);
    effect->Owner().SetPosition(socket->Position());
    // The identity rotation keeps the dust level, however the foot is tilted.
    effect->Owner().SetRotation(Quat());
    effect->Play();
}

}
