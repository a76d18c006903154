/*
 * Runs the life of one cast. OnAwake marks it active, and the animation's end, an abort or a
 * delayed task can then lead to Expire, which clears the flag before it calls OnExpired. At most
 * one delayed expiry is held at a time.
 */
#include "game/combat/skills/SkillInstance.h"

#include "game/combat/skills/Skill.h"

namespace Velmorian {

SkillInstance& SkillInstance::Clone() const {
    return Assets::CreateCopy(*this);
}

bool SkillInstance::CopyTo(SkillInstance& destination) const {
    if (&destination.GetType() != &GetType()) return false;
    GetType().CopyFields(static_cast<const Object*>(this), static_cast<Object*>(&destination), {});
    return true;
}

void SkillInstance::OnAwake(Skill& skill) {
    m_isActive = true;
    // Set before OnInit, so that the hook can already read Rank.
    m_rank = skill.CurrentRankIndex();
    OnInit(skill);
}

void SkillInstance::OnAnimationEnd() {
    if (m_isActive && !CanBeAborted() && !IsUnderWay()) Expire();
}

void SkillInstance::Abort() {
    if (m_isActive && CanBeAborted()) OnAbort();
}

void SkillInstance::Expire() {
    CancelDelayedExpiry();
    m_isActive = false;
    OnExpired();
}

void SkillInstance::Expire(float delay) {
    CancelDelayedExpiry();
    m_expireTaskHandle = TaskManager::StartTask(ExpireWithDelay(this, delay));
}

Routine SkillInstance::ExpireWithDelay(Ref<SkillInstance> self, float delay) {
    co_await Seconds(delay);
    // The instance may have been destroyed during the wait, and its Ref then tests false.
    if (self) self->Expire();
}

void SkillInstance::OnDestroy() {
    CancelDelayedExpiry();
    OnCleanup();
}

void SkillInstance::CancelDelayedExpiry() {
    // Leaves an empty handle behind, so that the base IsUnderWay no longer counts the killed task.
    std::exchange(m_expireTaskHandle, {}).Kill();
}

}
