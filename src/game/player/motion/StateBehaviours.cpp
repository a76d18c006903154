/*
 * Implements the behaviours that animator states run to set parameters, send messages to the model
 * or act on the hero. ScopedBehaviour turns the engine's state and sub-machine callbacks into one
 * Enter and Exit pair, and the OnEntering and OnLeaving wrappers connect an action's Apply to one
 * of the two. Behaviours that act on the hero look the player up at each call and do nothing
 * without one. Content can use the classes once RegisterStateBehaviours has run.
 */
#include "game/player/motion/StateBehaviours.h"

#include "engine/animation/Animator.h"
#include "game/core/time/TimeManager.h"
#include "game/player/motion/PlayerMotionController.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

namespace {

void SetHeroRootMotion(bool apply) {
    const PlayerController* player = PlayerController::GetInstance();
    if (player && player->MotionController()) player->MotionController()->SetApplyRootMotion(apply);
}

}

void ScopedBehaviour::Describe(Type<ScopedBehaviour>& type) {
    type.Field("onStateMachine", &ScopedBehaviour::m_onStateMachine);
}

// The flag lets through either the sub-machine callbacks or the state callbacks, so Enter and Exit
// are not called for both scopes.
void ScopedBehaviour::OnStateMachineEnter(Animator& animator) {
    if (m_onStateMachine) Enter(animator);
}

void ScopedBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
    if (!m_onStateMachine) Enter(animator);
}

void ScopedBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/) {
    if (!m_onStateMachine) Exit(animator);
}

void ScopedBehaviour::OnStateMachineExit(Animator& animator) {
    if (m_onStateMachine) Exit(animator);
}

void ParameterBehaviour::Describe(Type<ParameterBehaviour>& type) {
    type.Base<ScopedBehaviour>();
    type.Field("parameterName", &ParameterBehaviour::m_parameterName);
}

template <class T>
void SetParameter<T>::Describe(Type<SetParameter>& type) {
    type.template Base<ParameterBehaviour>();
    type.Field("value", &SetParameter::m_value);
}

template <class T>
void SetParameter<T>::Apply(Animator& animator) const {
    // The animator keeps every kind of parameter as a number.
    animator.SetFloat(m_parameterName, static_cast<float>(m_value));
}

// The member definitions live in this source file, so a further value type needs its own
// instantiation here to link.
template class SetParameter<bool>;
template class SetParameter<int>;
template class SetParameter<float>;

void SetTrigger::Apply(Animator& animator) const {
    animator.SetTrigger(m_parameterName);
}

// Content knows the inherited m_parameterName as triggerName in this class.
void FireTriggerOnStateEnter::Describe(Type<FireTriggerOnStateEnter>& type) {
    type.Field("triggerName", &FireTriggerOnStateEnter::m_parameterName);
}

void ResetTriggerOnStateEnter::Enter(Animator& animator) {
    animator.ResetTrigger(m_parameterName);
}

void ToggleParameterOnState::Enter(Animator& animator) {
    animator.SetBool(m_parameterName, true);
}

void ToggleParameterOnState::Exit(Animator& animator) {
    animator.SetBool(m_parameterName, false);
}

void SetBooleanOnStateUpdate::Describe(Type<SetBooleanOnStateUpdate>& type) {
    type.Base<SetParameter<bool>>();
    type.Field("normalizedTime", &SetBooleanOnStateUpdate::m_normalizedTime);
    type.Field("setValueEveryFrame", &SetBooleanOnStateUpdate::m_setValueEveryFrame);
}

// With a normalizedTime of 0.5 and frames at 0.3, 0.6 and 0.9, the first returns early, the second
// applies the value and the third is stopped by m_wasExecuted. Enter clears that flag for the next
// visit. With setValueEveryFrame neither the time nor the flag matters.
void SetBooleanOnStateUpdate::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    if (!m_setValueEveryFrame && (m_wasExecuted || state.normalizedTime < m_normalizedTime)) return;
    m_wasExecuted = true;
    Apply(animator);
}

// Written again each frame, so that if another state's Exit clears the same flag during a blend,
// the state still playing restores it.
void CheckSavingPrivilege::OnStateUpdate(Animator& animator, const AnimatorStateInfo& /*state*/) {
    animator.SetBool(m_parameterName, true);
}

void CheckSavingPrivilege::Exit(Animator& animator) {
    animator.SetBool(m_parameterName, false);
}

void ChooseRandomBranchOnStateEnter::Describe(Type<ChooseRandomBranchOnStateEnter>& type) {
    type.Field("branchParameter", &ChooseRandomBranchOnStateEnter::m_branchParameter);
    type.Field("min", &ChooseRandomBranchOnStateEnter::m_min);
    type.Field("max", &ChooseRandomBranchOnStateEnter::m_max);
    type.Field("weights", &ChooseRandomBranchOnStateEnter::m_weights);
    type.Field("random", &ChooseRandomBranchOnStateEnter::m_random);
    type.Field("useWeights", &ChooseRandomBranchOnStateEnter::m_useWeights);
}

void ChooseRandomBranchOnStateEnter::OnStateMachineEnter(Animator& animator) {
    const int next = animator.GetInteger(m_branchParameter) + 1;
    // In turn-taking, the parameter itself remembers the last branch. With a max of 3 it goes 0,
    // 1, 2 and back to 0.
    animator.SetInteger(m_branchParameter, m_random ? DrawBranch() : next < m_max ? next : 0);
}

int ChooseRandomBranchOnStateEnter::DrawBranch() const {
    // Weights count only when there is exactly one for each branch; otherwise the choice falls
    // through to the unweighted draw.
    if (m_useWeights && std::ssize(m_weights) == m_max - m_min) {
        float draw = Random::Value();
        for (int i = 0; i < std::ssize(m_weights); ++i) {
            // Each weight that is passed over is taken off the draw. With min 2, weights 0.2, 0.5
            // and 0.3 and a draw of 0.6, the first leaves 0.4, which is below 0.5, so branch 3 is
            // chosen. If the weights add up to less than the draw, the loop ends and the
            // unweighted draw decides.
            if (draw < m_weights[i]) return m_min + i;
            draw -= m_weights[i];
        }
    }
    return Random::Range(m_min, m_max);
}

void IdleMontage::Describe(Type<IdleMontage>& type) {
    type.Field("variationParamName", &IdleMontage::m_variationParamName);
    type.Field("variations", &IdleMontage::m_variations);
}

void IdleMontage::OnStateUpdate(Animator& animator, const AnimatorStateInfo& /*state*/) {
    const int count = static_cast<int>(m_variations.size());
    // Alternating takes the plain idle and at least one variation; a shorter list keeps number 0
    // for the whole visit.
    if (count < 2 || TimeManager::Time() < m_variationEndTime) return;
    // Any variation is followed by 0, and 0 by a random other one: four entries give 1, 2 or 3.
    Show(animator, animator.GetInteger(m_variationParamName) > 0 ? 0 : Random::Range(1, count));
}

// Puts the parameter back to the plain idle, so that no variation number outlasts the machine.
void IdleMontage::OnStateMachineExit(Animator& animator) {
    animator.SetInteger(m_variationParamName, 0);
}

void IdleMontage::Show(Animator& animator, int variation) {
    animator.SetInteger(m_variationParamName, variation);
    // The entry at the variation's own index is its length in seconds. The list may be empty here,
    // because entering the machine shows number 0 without checking it.
    if (!m_variations.empty()) m_variationEndTime = TimeManager::Time() + m_variations[variation];
}

void SendMessageOnState::Describe(Type<SendMessageOnState>& type) {
    type.Base<ScopedBehaviour>();
    type.Field("sendOptions", &SendMessageOnState::m_sendOptions);
    type.Field("onEnterMessage", &SendMessageOnState::m_onEnterMessage);
    type.Field("onExitMessage", &SendMessageOnState::m_onExitMessage);
}

void SendMessageOnState::Send(Animator& animator, Name message) const {
    // An empty name means that nothing is sent on that side, so a state can announce just its
    // start or just its end.
    if (!message.IsEmpty()) animator.Owner().SendMessage(message, {}, m_sendOptions);
}

void SynchroniseAttackOnStateEnter::Describe(Type<SynchroniseAttackOnStateEnter>& type) {
    type.Base<ScopedBehaviour>();
    type.Field("attackClipID", &SynchroniseAttackOnStateEnter::m_attackClipID);
}

void SynchroniseAttackOnStateEnter::Enter(Animator& animator) {
    // A receiver is required here, whereas SendMessageOnState leaves that to its options.
    animator.Owner().SendMessage("OnAttackStart", m_attackClipID, Receiver::Required);
}

void SwordBehaviour::Describe(Type<SwordBehaviour>& type) {
    type.Base<ScopedBehaviour>();
    type.Field("sword", &SwordBehaviour::m_sword);
}

void SwordBehaviour::Send(Animator& animator, Name message) const {
    animator.Owner().SendMessage(message, m_sword, Receiver::Required);
}

void DestroyActiveProjectile::Apply(Animator& /*animator*/) {
    if (PlayerController* player = PlayerController::GetInstance()) player->OnCancelProjectile();
}

void InstantiateProjectileOnStateEnter::Enter(Animator& /*animator*/) {
    if (PlayerController* player = PlayerController::GetInstance()) player->OnInstantiateProjectile();
}

void TogglePlayerProjectileOnState::Enter(Animator& /*animator*/) {
    PlayerController* player = PlayerController::GetInstance();
    // Stays false without a player, which is why the next line can use the pointer after testing
    // just this flag.
    m_wasProjectileVisible = player && player->IsProjectileVisible();
    if (m_wasProjectileVisible) player->OnHideProjectile();
}

void TogglePlayerProjectileOnState::Exit(Animator& /*animator*/) {
    PlayerController* player = PlayerController::GetInstance();
    // Shows again only what Enter hid, so a projectile that was already hidden stays so. The
    // player is looked up afresh, since it may have gone in the meantime.
    if (player && m_wasProjectileVisible) player->OnShowProjectile();
}

void ToggleRootMotionOnState::Enter(Animator& /*animator*/) {
    SetHeroRootMotion(false);
}

// Switches root motion on without regard to its setting before Enter.
void ToggleRootMotionOnState::Exit(Animator& /*animator*/) {
    SetHeroRootMotion(true);
}

// A new concrete behaviour has to be added to one of these lists. Shared bases and actions such as
// SetTrigger are left out, since content attaches just the finished classes.
void RegisterStateBehaviours() {
    RegisterClasses<SetBooleanOnStateEnter, SetBooleanOnStateExit, SetBooleanOnStateUpdate, SetFloatOnStateEnter,
                    SetFloatOnStateExit, SetIntegerOnStateEnter, SetTriggerOnStateEnter, FireTriggerOnStateEnter,
                    FireTriggerOnStateExit, ResetTriggerOnStateEnter, ToggleParameterOnState, CheckSavingPrivilege,
                    ChooseRandomBranchOnStateEnter, IdleMontage>();
    RegisterClasses<SendMessageOnState, SynchroniseAttackOnStateEnter, DisableSwordCollisionOnStateEnter,
                    DisableSwordCollisionOnStateExit, DisableSwordTrailOnStateEnter, DisableSwordTrailOnStateExit>();
    RegisterClasses<DestroyActiveProjectileOnStateEnter, DestroyActiveProjectileOnStateExit,
                    DestroyActiveProjectileOnStateUpdate, InstantiateProjectileOnStateEnter,
                    TogglePlayerProjectileOnState, ToggleRootMotionOnState>();
}

}
