/*
 * Plays named animator states through parameter writes, and treats five reserved names as switches
 * for IK goals. Start and stop requests reach the animator's parameters at once, whereas IK
 * requests only change the stored limb and look-at records. UpdateIK later hands the active
 * records to the animator. The gaze also depends on UpdateAnimation, which notes the head bone and
 * the point where the gaze sets out, so no look-at is written until that has run with a head.
 */
#include "game/ai/frame/RuntimeAvatarAnimator.h"

#include <algorithm>

#include "engine/ai/AIIKRelay.h"
#include "engine/ai/AIRig.h"
#include "engine/animation/StateBehaviour.h"

namespace Velmorian {

namespace {

// Both in the order of SupportedIKType.
constexpr Name IK_STATES[] = {"IKRightFoot", "IKLeftFoot", "IKRightHand", "IKLeftHand", "IKLookAt"};
// One shorter than IK_STATES, because the look-at has no limb goal. UpdateIK uses one index for
// this array and for m_limbs, so both must keep the same length and order.
constexpr IKGoal LIMB_GOALS[] = {IKGoal::RightFoot, IKGoal::LeftFoot, IKGoal::RightHand, IKGoal::LeftHand};

}

void IKTarget::Describe(Type<IKTarget>& type) {
    type.Field("isActive", &IKTarget::isActive);
    type.Field("positionWeight", &IKTarget::positionWeight);
    type.Field("rotationWeight", &IKTarget::rotationWeight);
    type.Field("positionVector", &IKTarget::positionVector);
    type.Field("rotationVector", &IKTarget::rotationVector);
}

void IKLookAt::Describe(Type<IKLookAt>& type) {
    type.Field("isActive", &IKLookAt::isActive);
    type.Field("lookAtWeight", &IKLookAt::lookAtWeight);
    type.Field("lookAtBodyWeight", &IKLookAt::lookAtBodyWeight);
    type.Field("lookAtHeadWeight", &IKLookAt::lookAtHeadWeight);
    type.Field("lookAtEyesWeight", &IKLookAt::lookAtEyesWeight);
    type.Field("lookAtClampWeight", &IKLookAt::lookAtClampWeight);
    type.Field("maxTurnRate", &IKLookAt::maxTurnRate);
    type.Field("positionVector", &IKLookAt::positionVector);
}

void AnimatorStateEntry::Describe(Type<AnimatorStateEntry>& type) {
    type.Field("stateName", &AnimatorStateEntry::stateName);
    type.Field("layer", &AnimatorStateEntry::layer);
    type.Field("startParameter", &AnimatorStateEntry::startParameter);
    type.Field("stopParameter", &AnimatorStateEntry::stopParameter);
}

// Only the settings are listed. The current state, the noted head and the gaze point are worked
// out at run time.
void RuntimeAvatarAnimator::Describe(Type<RuntimeAvatarAnimator>& type) {
    type.Field("limbs", &RuntimeAvatarAnimator::m_limbs);
    type.Field("lookAt", &RuntimeAvatarAnimator::m_lookAt);
    type.Field("animationStates", &RuntimeAvatarAnimator::m_animationStates);
}

void RuntimeAvatarAnimator::OnInitialize() {
    m_bodyAnimator = Body().GetComponentInChildren<Animator>();
    Body().GetOrAddComponent<AIIKRelay>().SetReceiver(*this);
}

// Moves every stored world point by the same offset, those of inactive limbs included, so that a
// goal switched on later is still in the right place. The gaze point shifts along with its target;
// otherwise the head would swing after a mere change of origin.
void RuntimeAvatarAnimator::FollowShift(Vec3 offset) {
    for (IKTarget& limb : m_limbs) limb.positionVector += offset;
    m_lookAt.positionVector += offset;
    m_usedLookPoint += offset;
}

// The IK records and the gaze point are kept, so the goals carry over to the new animator. Its
// head is picked up at the next UpdateAnimation.
void RuntimeAvatarAnimator::SetAnimator(Animator* animator) {
    m_bodyAnimator = animator;
}

// The current name has to go with the entries, since its stop parameter goes with them. Nothing is
// written to the animator here.
void RuntimeAvatarAnimator::ClearAnimationStates() {
    m_animationStates.clear();
    m_currentState = {};
}

// Searches from the back, so with entries A, B, A the second A is found. An empty name gives null
// even if an entry has no name, which makes stopping an empty current state harmless. The pointer
// leads into m_animationStates and is valid only until that list is changed.
const AnimatorStateEntry* RuntimeAvatarAnimator::GetAnimationState(Name name) const {
    const auto entry =
        std::ranges::find(m_animationStates.rbegin(), m_animationStates.rend(), name, &AnimatorStateEntry::stateName);
    return name.IsEmpty() || entry == m_animationStates.rend() ? nullptr : &*entry;
}

std::vector<Name> RuntimeAvatarAnimator::GetStates() const {
    std::vector<Name> names(std::begin(IK_STATES), std::end(IK_STATES));
    for (const AnimatorStateEntry& entry : m_animationStates)
        if (!entry.stateName.IsEmpty()) names.push_back(entry.stateName);
    return names;
}

// Asks about the whole layer of the entry, so a transition between two other states on that layer
// counts as well.
bool RuntimeAvatarAnimator::IsInTransition(Name state) const {
    const AnimatorStateEntry* entry = GetAnimationState(state);
    return entry && m_bodyAnimator && m_bodyAnimator->IsInTransition(entry->layer);
}

std::optional<SupportedIKType> RuntimeAvatarAnimator::IKTypeOf(Name state) {
    const Name* match = std::ranges::find(IK_STATES, state);
    if (match == std::end(IK_STATES)) return std::nullopt;
    // The position in IK_STATES is the enum value: "IKRightHand" is at index 2, which is
    // SupportedIKType::RightHand.
    return static_cast<SupportedIKType>(match - IK_STATES);
}

void RuntimeAvatarAnimator::SwitchIK(SupportedIKType type, bool active) {
    // LookAt has the value 4, one past the last limb, so it must never index m_limbs.
    if (type != SupportedIKType::LookAt) {
        m_limbs[static_cast<int>(type)].isActive = active;
        return;
    }
    // The gaze then sets out from where the head points.
    if (active && !m_lookAt.isActive) m_lastHead = nullptr;
    // Written after the test above, which needs the old value. Asking again for a gaze that is
    // already on leaves the gaze point where it is.
    m_lookAt.isActive = active;
}

// IK names are handled first and leave m_currentState alone, so IK goals can be on while a named
// state plays. For a named state, true means that its start parameter was applied, not that the
// animator has entered it.
bool RuntimeAvatarAnimator::StartState(Name state) {
    if (!m_bodyAnimator) return false;
    if (const auto type = IKTypeOf(state)) {
        SwitchIK(*type, true);
        return true;
    }
    const AnimatorStateEntry* entry = GetAnimationState(state);
    // Refused before the current state is stopped, so that a refused request changes nothing.
    if (!entry || IsInTransition(state)) return false;

    // StopState empties m_currentState, so the new name can be stored only afterwards. Starting
    // the current state again applies its start parameter once more without stopping it first.
    if (m_currentState != state) StopState(m_currentState);
    m_currentState = state;
    entry->startParameter.Apply(*m_bodyAnimator, Rig());
    return true;
}

// For IK names this is the active flag. Other names are compared with both the current and the
// next state of the layer, so that a state with an entry counts while it blends in and while it
// blends out. A name without an entry is looked for on layer 0.
bool RuntimeAvatarAnimator::IsStatePlaying(Name state) const {
    if (!m_bodyAnimator || state.IsEmpty()) return false;
    if (const auto type = IKTypeOf(state))
        return type == SupportedIKType::LookAt ? m_lookAt.isActive : m_limbs[static_cast<int>(*type)].isActive;

    const AnimatorStateEntry* entry = GetAnimationState(state);
    const AnimatorStateInfo current = m_bodyAnimator->CurrentState(entry ? entry->layer : 0);
    const AnimatorStateInfo next = m_bodyAnimator->NextState(entry ? entry->layer : 0);
    return current.fullPath == state || (entry && current.tag == state) || next.fullPath == state || next.tag == state;
}

// True means that the name is known and was acted on; whether the state was playing is not
// checked.
bool RuntimeAvatarAnimator::StopState(Name state) {
    if (!m_bodyAnimator) return false;
    if (const auto type = IKTypeOf(state)) {
        SwitchIK(*type, false);
        return true;
    }
    const AnimatorStateEntry* entry = GetAnimationState(state);
    if (!entry) return false;

    m_currentState = {};
    entry->stopParameter.Apply(*m_bodyAnimator, Rig());
    return true;
}

bool RuntimeAvatarAnimator::SetState(SupportedIKType type, const IKTarget& target) {
    // The look-at, and any number that names no limb.
    if (static_cast<unsigned>(type) >= m_limbs.size()) return false;
    // The record brings its own isActive, so this can also switch the limb on or off.
    m_limbs[static_cast<int>(type)] = target;
    return true;
}

bool RuntimeAvatarAnimator::SetState(SupportedIKType type, const IKLookAt& lookAt) {
    if (type != SupportedIKType::LookAt) return false;
    // If the record switches the gaze on, it goes on from the present m_usedLookPoint, as only
    // SwitchIK makes it set out afresh.
    m_lookAt = lookAt;
    return true;
}

void RuntimeAvatarAnimator::UpdateAnimation() {
    if (!m_bodyAnimator) return;
    GameObject* head = m_bodyAnimator->HeadBone();
    // An empty m_lastHead marks a gaze that has yet to set out, either at first or after SwitchIK
    // cleared it. It then begins straight ahead of the head instead of at a stale point.
    if (head && !m_lastHead) m_usedLookPoint = head->TransformPoint(FORWARD);
    // Only when it changes, as making the reference reads the head's own memory.
    if (m_lastHead.Get() != head) m_lastHead = head;
}

// The layer is ignored: each call writes all active goals. Inactive limbs are skipped, not written
// with zero weights.
void RuntimeAvatarAnimator::UpdateIK(int) {
    if (!m_bodyAnimator) return;
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        const IKTarget& limb = m_limbs[i];
        if (!limb.isActive) continue;
        LimbGoal goal;
        goal.position = limb.positionVector;
        goal.positionWeight = limb.positionWeight;
        goal.rotation = Euler(limb.rotationVector);
        goal.rotationWeight = limb.rotationWeight;
        m_bodyAnimator->SetIKGoal(LIMB_GOALS[i], goal);
    }
    if (m_lookAt.isActive && m_lastHead) SetLookAt();
}

// Moves the gaze point a share of the way to the target, so that the head turns at about
// maxTurnRate. At 90 degrees a second and a step of 0.02 s it may turn 1.8 degrees; with 45
// degrees to go, the share is 0.04.
void RuntimeAvatarAnimator::SetLookAt() {
    const Vec3 head = m_lastHead->Position();
    const float angle = Angle(m_usedLookPoint - head, m_lookAt.positionVector - head);
    // With no angle left there is nothing to divide by, and the point may jump to the target, as
    // only its distance can still differ.
    const float share = Approximately(angle, 0.0f) ? 1.0f : m_lookAt.maxTurnRate * Rig().DeltaTime() / angle;
    m_usedLookPoint = Lerp(m_usedLookPoint, m_lookAt.positionVector, share);

    m_bodyAnimator->SetLookAtPosition(m_usedLookPoint);
    m_bodyAnimator->SetLookAtWeight(m_lookAt.lookAtWeight, m_lookAt.lookAtBodyWeight, m_lookAt.lookAtHeadWeight,
                                    m_lookAt.lookAtEyesWeight, m_lookAt.lookAtClampWeight);
}

}
