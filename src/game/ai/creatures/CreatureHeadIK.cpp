/*
 * Points the look-at solver at the combat target whenever that changes, and moves its weights
 * towards on or off every frame. Choosing the target and fading are separate, so death or
 * deactivation fades the look out without changing the target.
 */
#include "game/ai/creatures/CreatureHeadIK.h"

#include "engine/animation/LookAtIK.h"
#include "game/combat/hits/CombatController.h"
#include "game/core/characters/Character.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

void CreatureHeadIK::Describe(Type<CreatureHeadIK>& type) {
    type.Field("lookAtIK", &CreatureHeadIK::m_lookAtIK);
    type.Field("defaultLookAtTarget", &CreatureHeadIK::m_defaultLookAtTarget);
    type.Field("smoothing", &CreatureHeadIK::m_smoothing);
    type.Message("OnDead", &CreatureHeadIK::OnDead);
}

void CreatureHeadIK::OnStart() {
    m_combatController = GetComponent<CombatController>();
    if (m_combatController) m_combatController->TargetChanged.Add(this, &CreatureHeadIK::HandleTargetChanged);
    // Sets the first target by hand, since one chosen before the subscription would raise no event
    // here.
    HandleTargetChanged();
}

void CreatureHeadIK::HandleTargetChanged() {
    if (!m_lookAtIK) return;
    const Character* target = m_combatController ? m_combatController->CurrentTarget() : nullptr;
    GameObject* marker = target ? target->Owner().Find("hit_marker") : m_defaultLookAtTarget.Get();
    // A target without a marker is looked at by its own object; the default serves only when there
    // is no target.
    m_lookAtIK->SetTarget(target && !marker ? &target->Owner() : marker);
}

void CreatureHeadIK::OnUpdate() {
    LookAtIK* solver = m_lookAtIK;
    if (!solver) return;
    const bool looks = m_isActive && !m_isDead && solver->Target() && solver->Target() != m_defaultLookAtTarget;
    const float wanted = looks ? 1.0f : 0.0f;
    // With a smoothing of 2 and a frame of 0.02 seconds, the step is 0.04, so a full fade takes
    // half a second.
    const float step = m_smoothing * TimeManager::DeltaTime();
    solver->SetHeadWeight(MoveTowards(solver->HeadWeight(), wanted, step));
    solver->SetBodyWeight(MoveTowards(solver->BodyWeight(), wanted, step));
}

}
