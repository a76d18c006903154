#pragma once

#include "game/Common.h"
#include "game/core/time/TaskManager.h"

namespace Velmorian {

class Skill;

/// What a skill does. Each rank's template is one of these; the skill casts with a copy that it keeps and reuses.
///
/// The cast animation drives it: OnAwake, OnAnimationStart, OnExecute, OnAnimationEnd, each at most once. It stays
/// active until it expires, and unless it can be aborted the skill cannot be cast again before then.
class SkillInstance : public Asset {
public:
    bool IsActive() const { return m_isActive; }
    /// Runs no callback.
    void SetIsActive(bool active) { m_isActive = active; }
    /// The skill's rank index at the last cast.
    int Rank() const { return m_rank; }
    virtual bool CanBeAborted() const { return false; }

    /// A run-time asset with this one's authored values. The caller destroys it.
    SkillInstance& Clone() const;
    /// Copies the authored values; false for a destination of another class.
    bool CopyTo(SkillInstance& destination) const;

    /// Once, on the copy.
    virtual void OnCreate() {}
    /// Starts one cast.
    void OnAwake(Skill& skill);
    virtual void OnAnimationStart() {}
    virtual void OnExecute() {}
    /// Also comes when the animation is cut short. Expires a cast that has nothing left to wait for, which would
    /// otherwise lock its skill; an override takes its hooks back and then calls this.
    virtual void OnAnimationEnd();
    /// Ends the cast's hooks from outside.
    void RemoveListeners() { OnAnimationEnd(); }

    /// Only acts on an active cast that can be aborted.
    void Abort();
    void Expire();
    void ExpireSkill() { Expire(); }
    /// After scaled seconds. Without a task manager, never.
    void Expire(float delay);

protected:
    virtual void OnInit(Skill& /*skill*/) {}
    /// Whether a shot, an effect or a task is under way whose end will expire the cast.
    virtual bool IsUnderWay() const { return m_expireTaskHandle.IsRunning(); }
    virtual void OnAbort() { Expire(); }
    virtual void OnExpired() {}
    /// On destruction, perhaps after the player and its scene have gone.
    virtual void OnCleanup() {}

private:
    static Routine ExpireWithDelay(Ref<SkillInstance> self, float delay);

    void OnDestroy() override;
    void CancelDelayedExpiry();

    TaskHandle m_expireTaskHandle;
    bool m_isActive = false;
    int m_rank = 0;
};

}
