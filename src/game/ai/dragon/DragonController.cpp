/*
 * Connects the dragon's body to its agent: messages about hits, opponents and death go to the
 * combat and animation modules, and animation events drive the fire. Creation builds one flame,
 * fixed to its socket and registered with the unarmed attack controller, and one projectile source
 * for the fireballs. The flame's damage is set at creation, a fireball's after it is fired.
 */
#include "game/ai/dragon/DragonController.h"

#include "engine/ai/AIRig.h"
#include "engine/ai/WorkingMemory.h"
#include "game/ai/dragon/DragonAnimationModule.h"
#include "game/ai/dragon/DragonCombatModule.h"
#include "game/ai/dragon/DragonFireBreath.h"
#include "game/ai/dragon/DragonFireballStatus.h"
#include "game/ai/frame/AINames.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/combat/hits/UnarmedAttackController.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void DragonController::Describe(Type<DragonController>& type) {
    using Self = DragonController;
    type.Field("fireBreathDamage", &Self::m_fireBreathDamage);
    type.Field("fireballDamage", &Self::m_fireballDamage);
    type.Field("fireBreathPrefab", &Self::m_fireBreathPrefab);
    type.Field("fireballPrefab", &Self::m_fireballPrefab);
    type.Field("fireBreathSocket", &Self::m_fireBreathSocket);
    type.Field("fireballSocket", &Self::m_fireballSocket);
    type.Field("unarmedAttackController", &Self::m_unarmedAttackController);
    type.Message("OnHitByAttack", &Self::OnHitByAttack);
    type.Message("OnValidateOpponents", &Self::OnValidateOpponents);
    type.Message("OnDead", &Self::OnDead);
    type.Message("OnFireBreathAttackBegin", &Self::OnFireBreathAttackBegin);
    type.Message("OnFireBreathAttackEnd", &Self::OnFireBreathAttackEnd);
    type.Message("OnSpawnFireball", &Self::OnSpawnFireball);
}

// Null without an agent or without the module, so callers test the result.
DragonCombatModule* DragonController::CombatModule() const {
    return m_aiRig ? m_aiRig->FindModule<DragonCombatModule>() : nullptr;
}

DragonAnimationModule* DragonController::AnimationModule() const {
    return m_aiRig ? m_aiRig->FindModule<DragonAnimationModule>() : nullptr;
}

void DragonController::OnCreate() {
    m_character = GetComponent<Character>();
    m_aiRig = GetComponentInChildren<AIRig>();
    // Comes before the early returns below, so a dragon without a flame can still throw fireballs.
    m_fireballProjectile = CombatUtils::InstantiateProjectile(m_fireballPrefab);

    if (!m_fireBreathPrefab || !m_fireBreathSocket) return;
    m_fireBreath = &Instantiate(*m_fireBreathPrefab, m_fireBreathSocket);
    // Clears any offset the prefab carries, so the flame sits at the socket's own position and
    // rotation.
    m_fireBreath->SetLocalPosition(Vec3());
    m_fireBreath->SetLocalRotation(Quat());
    m_fireBreathStatus = m_fireBreath->GetComponent<DragonFireBreath>();
    if (!m_fireBreathStatus) return;
    // A trigger ignores contact while it has no attacker, and its damage starts at 0, so both are
    // set before the flame is registered.
    m_fireBreathStatus->SetAttacker(m_character);
    m_fireBreathStatus->SetDamage(m_fireBreathDamage);
    if (m_unarmedAttackController) m_unarmedAttackController->AddUnarmedAttackTrigger(m_fireBreathStatus);
}

void DragonController::OnDestroy() {
    if (m_fireBreath) Destroy(m_fireBreath);
    CombatUtils::DestroyProjectile(m_fireballProjectile);
}

void DragonController::OnHitByAttack(const AttackHitInfo& hit) {
    // Combat goes first, so that a new attacker can become the opponent before the animation
    // module picks the side of the reel.
    if (auto* combat = CombatModule()) combat->OnHit(hit.attacker);
    if (auto* animation = AnimationModule()) animation->OnHit(hit);
}

void DragonController::OnValidateOpponents() {
    if (auto* combat = CombatModule()) combat->OnValidateOpponents();
}

void DragonController::OnDead() {
    if (auto* combat = CombatModule()) combat->OnDead();
    if (auto* animation = AnimationModule()) animation->OnDead();
}

void DragonController::OnFireBreathAttackBegin() {
    // The flame is named to the controller by its ID, so starting needs both of them, while
    // stopping needs the controller alone.
    if (m_unarmedAttackController && m_fireBreathStatus)
        m_unarmedAttackController->OnMeleeAttackBegin(m_fireBreathStatus->ID());
}

void DragonController::OnFireBreathAttackEnd() {
    if (m_unarmedAttackController) m_unarmedAttackController->OnMeleeAttackEnd();
}

Routine DragonController::OnSpawnFireball() {
    // Once the clip has posed the jaw for this frame.
    co_await EndOfFrame();
    // The opponent is looked up after the wait, as it may have changed or gone since the event.
    if (!m_aiRig || !m_fireballProjectile) co_return;
    const GameObject* opponent = m_aiRig->Memory().GetObject(AIKey::OPPONENT);
    if (!opponent) co_return;
    const GameObject* marker = opponent->Find("hit_marker");
    // Aims at the marker if the opponent has one, otherwise at its own position; the socket falls
    // back to the dragon itself in the same way.
    const Vec3 aim = (marker ? *marker : *opponent).Position();
    const GameObject& socket = m_fireballSocket ? *m_fireballSocket : Owner();
    PooledProjectile* fired =
        m_fireballProjectile->SpawnAndFire(m_character, socket.Position(), socket.Rotation(), aim);
    // Damage belongs to the single shot, so it is set on the projectile just fired, if there is
    // one.
    if (auto* status = fired ? fired->GetComponent<DragonFireballStatus>() : nullptr)
        status->SetDamage(m_fireballDamage);
}

}
