/*
 * A condition starts its timer only after the stronger conditions and the character's handler have
 * let it through. Updates then watch the time, and OnEnded passes the end on to the handler. Stun
 * and slow-down end a running instance before they start again, while a running knock-down is kept
 * and only timed anew.
 */
#include "game/combat/status/HinderingStatuses.h"

#include "game/combat/status/FreezeStatus.h"
#include "game/combat/status/IStatusEffectHandler.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

void StunStatus::OnApplyEffect(Character* attacker, CombatVisualEffect* stunEffect, float duration) {
    OnRemoveEffect();
    // OnStunBegin stands last, so that the handler hears only of a stun that nothing else refuses
    // and that will get its End.
    if (!Handler() || !IsCharacterAlive() || Running<FreezeStatus>() || !Handler()->OnStunBegin(attacker)) return;
    if (auto* slowDown = Running<SlowDownStatus>()) slowDown->OnRemoveEffect();
    if (auto* knockDown = Running<KnockDownStatus>()) knockDown->OnSuspendEffect();
    AttachEffect(stunEffect, duration);
    Begin(duration);
    Log::Info("{}", duration);
}

void StunStatus::OnUpdate() {
    if (IsOverdue()) OnRemoveEffect();
}

void StunStatus::OnEnded() {
    if (IStatusEffectHandler* handler = Handler()) handler->OnStunEnd();
    if (auto* knockDown = Running<KnockDownStatus>()) knockDown->OnResumeEffect();
}

void SlowDownStatus::OnApplyEffect(Character* attacker, float duration, int percentage) {
    OnRemoveEffect();
    if (!Handler() || !IsCharacterAlive() || Running<FreezeStatus>() || Running<StunStatus>()) return;
    if (Handler()->OnSlowDownBegin(attacker, percentage)) Begin(duration);
}

void SlowDownStatus::OnUpdate() {
    if (IsOverdue()) OnRemoveEffect();
}

void SlowDownStatus::OnEnded() {
    if (IStatusEffectHandler* handler = Handler()) handler->OnSlowDownEnd();
}

void KnockDownStatus::OnApplyEffect(Character* attacker, float duration, Vec3 awayFrom) {
    if (!Handler() || !IsCharacterAlive() || Running<FreezeStatus>() || Running<StunStatus>()) return;
    // A character that is down already skips the Begin, so that one End still closes the whole
    // knock-down. A new hit may also shorten it: with 3 seconds left, a duration of 1 leaves 1.
    if (!IsActive() && !Handler()->OnKnockDownBegin(attacker, awayFrom)) return;
    m_remainingTime = duration;
    Begin(duration);
}

void KnockDownStatus::OnUpdate() {
    if (!IsActive()) return;
    m_remainingTime -= TimeManager::DeltaTime();
    // A 3-second knock-down that is suspended from second 1 to second 5 stands near -2 when it
    // resumes, and ends at its next update.
    if (m_remainingTime <= 0.0f && !m_isSuspended) OnRemoveEffect();
}

void KnockDownStatus::OnEnded() {
    m_isSuspended = false;
    if (IStatusEffectHandler* handler = Handler()) handler->OnKnockDownEnd();
}

}
