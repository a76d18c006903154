/*
 * Gives bosses their footstep dust, their fireballs and the volume that wakes them. The first two
 * are driven by messages, such as a clip's events: a foot mask picks which dust effects to move
 * and play, and a spawn message starts a routine that throws at the player at the end of the
 * frame. The volume works on trigger events instead, switching its creature on and off and closing
 * the player's fight through the helpers of the creature bridge.
 */
#include "game/ai/creatureai/BossEffects.h"

#include "engine/ai/CreatureAI.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/object/Scenes.h"
#include "engine/physics/Collider.h"
#include "game/ai/creatureai/CreatureAIBridge.h"
#include "game/ai/dragon/DragonFireballStatus.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/combat/projectiles/PooledProjectile.h"
#include "game/core/characters/Character.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {
namespace {

// A foot's number is its bit in the event's mask and also its index in both the socket and the
// effect lists, so their order in content matters.
constexpr int FOOT_COUNT = 4;

// Looks at the collider's own object only; a tag on a parent does not count.
bool IsPlayer(const Collider& collider) {
    return collider.Owner().HasTag("Player");
}

}

void BossParticleController::Describe(Type<BossParticleController>& type) {
    type.Field("cameraShakeProfile", &BossParticleController::m_cameraShakeProfile);
    type.Field("minSpeedToShowEffects", &BossParticleController::m_minSpeedToShowEffects);
    type.Field("particleEffectSockets", &BossParticleController::m_particleEffectSockets);
    type.Field("particleEffects", &BossParticleController::m_particleEffects);
    type.Message("OnDragonFootOnGround", &BossParticleController::OnDragonFootOnGround);
}

// The player is optional here: without one the steps still raise dust, but nothing shakes.
void BossParticleController::OnStart() {
    if (const PlayerController* player = PlayerController::GetInstance()) m_camera = &player->GetCamera();
    m_animator = GetComponentInChildren<Animator>();
}

void BossParticleController::OnDestroy() {
    // The dust was let go of where each foot came down; it goes with the body.
    for (const Ref<ParticleSystem>& effect : m_particleEffects)
        if (effect && !effect->Owner().IsDescendantOf(Owner())) Destroy(effect->Owner());
}

// Each set bit is one foot: a mask of 9 is 1 + 8, so feet 0 and 3 raise dust. Bits above the
// fourth are ignored. Without an animator, or below the minimum speed, the event does nothing.
void BossParticleController::OnDragonFootOnGround(int mask) {
    if (!m_animator || m_animator->GetFloat("Speed") < m_minSpeedToShowEffects) return;
    bool stepped = false;
    for (int foot = 0; foot < FOOT_COUNT; ++foot) {
        if ((mask & (1 << foot)) == 0) continue;
        PlayParticleEffect(foot);
        stepped = true;
    }
    // Sent once for an event, however many feet came down in it.
    if (stepped && m_camera) m_camera->SendMessage("OnCameraShake", m_cameraShakeProfile);
}

// Content fills the two lists separately, so they may differ in length or have gaps; a foot that
// lacks either entry is skipped.
void BossParticleController::PlayParticleEffect(int footID) {
    if (footID < 0 || footID >= static_cast<int>(m_particleEffectSockets.size()) ||
        footID >= static_cast<int>(m_particleEffects.size()))
        return;
    const GameObject* socket = m_particleEffectSockets[footID];
    ParticleSystem* effect = m_particleEffects[footID];
    if (!socket || !effect) return;
    // Each foot has a single effect that is used again for every step, so it is stopped, moved and
    // started anew.
    effect->Stop();
    GameObject& dust = effect->Owner();
    // Without a parent the dust stays where the foot landed while the body walks on. From then on
    // it is no longer destroyed along with the body, which is why OnDestroy looks for it.
    dust.SetParent(nullptr);
    dust.SetPositionAndRotation(socket->Position(), Quat(1, 0, 0, 0));
    effect->Play();
}

void BossProjectile::Describe(Type<BossProjectile>& type) {
    type.Field("fireballDamage", &BossProjectile::m_fireballDamage);
    type.Field("fireballPrefab", &BossProjectile::m_fireballPrefab);
    type.Field("fireballSocket", &BossProjectile::m_fireballSocket);
    type.Message("OnSpawnFireball", &BossProjectile::OnSpawnFireball);
}

// Makes one projectile from the prefab up front. Each throw spawns from it, and OnDestroy gives it
// up.
void BossProjectile::OnCreate() {
    m_fireballProjectile = CombatUtils::InstantiateProjectile(m_fireballPrefab);
    m_character = GetComponent<Character>();
}

void BossProjectile::OnDestroy() {
    CombatUtils::DestroyProjectile(m_fireballProjectile);
}

void BossProjectile::OnSpawnFireball() {
    StartRoutine(Throw());
}

Routine BossProjectile::Throw() {
    // The player, the target and the socket are looked up after this wait, so the throw uses their
    // places at the end of the frame.
    co_await EndOfFrame();
    const GameObject* player = Scenes::FindWithTag("Player");
    if (!player || !m_fireballProjectile) co_return;
    // Aims at the player's marker when there is one, else at the position of his object.
    const GameObject* marker = player->Find("hit_marker");
    const GameObject& aim = marker ? *marker : *player;
    const GameObject& socket = m_fireballSocket ? *m_fireballSocket : Owner();
    PooledProjectile* fireball =
        m_fireballProjectile->SpawnAndFire(m_character, socket.Position(), socket.Rotation(), aim.Position());
    // A ball of another make keeps the damage that its template gives it.
    if (auto* status = fireball ? fireball->GetComponent<DragonFireballStatus>() : nullptr)
        status->SetDamage(m_fireballDamage);
}

void ActivateEncounterObject::Describe(Type<ActivateEncounterObject>& type) {
    type.Field("enemy1", &ActivateEncounterObject::m_enemy1);
}

// An enemy without a CreatureAI can still be switched on and off by the volume; only the steps
// that end its fight are left out.
void ActivateEncounterObject::OnStart() {
    m_creatureAI = m_enemy1 ? m_enemy1->GetComponent<CreatureAI>() : nullptr;
}

void ActivateEncounterObject::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other) && m_enemy1) m_enemy1->SetActive(true);
}

void ActivateEncounterObject::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    if (m_enemy1) m_enemy1->SetActive(false);
    // The player's list of enemies is cleared even when the encounter has no creature mind to send
    // home.
    if (auto* combat = other.GetComponentInParent<PlayerCombatController>()) combat->ClearEnemies();
    if (!m_creatureAI) return;
    // Only the player has a combat of his own to end: a creature fighting anyone else just goes home.
    if (PlayerCombatController* combat = PlayerCombatOf(m_creatureAI->CurrentTarget())) EndPlayerCombat(*combat);
    // Comes after the creature's target has been read, since the reset may change it.
    m_creatureAI->ReturnToDefaultState();
}

}
