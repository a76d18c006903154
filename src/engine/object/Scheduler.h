#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Runtime.h"

namespace Engine {

namespace Detail {

/// A started routine with the routines that it is nested in, and what it waits for.
class Fiber final : public Awaitable {
public:
    Fiber(Component& owner, Routine routine, bool lasting);

    bool KeepWaiting() const override { return IsRunning(); }
    bool IsRunning() const;
    void Stop() { m_ended = true; }

    bool IsDue(bool atEndOfFrame) const;
    /// Runs to the next wait that takes time.
    void Resume();
    /// Frees the frames of a routine that has ended.
    void Release();

private:
    unsigned OwnerEpoch() const;
    void Advance();

    Ref<Component> m_owner;
    bool m_lasting;
    bool m_ended = false;
    unsigned m_epoch;
    std::vector<Routine> m_stack;
    Wait m_wait;
    int m_waitBegan = 0;  ///< In frames drawn.
    double m_waitEnds = 0.0;
};

}

/// Resumes routines and fires delayed calls, in the order in which they were started.
class Scheduler : public Service<Scheduler> {
public:
    RoutineHandle Start(Component& owner, Routine routine, bool lasting);
    /// An interval of 0 calls once.
    void Invoke(Component& target, Name message, float delay, float interval);
    void CancelInvoke(const Component& target, Name message);

    void ResumeWaits();
    void ResumeEndOfFrameWaits();
    /// Frees every routine's frames, which may hold handles to their own fiber.
    void ReleaseAll();
    int FramesDrawn() const { return m_framesDrawn; }

private:
    struct DelayedCall {
        Ref<Component> target;
        Name message;
        double time = 0.0;
        float interval = 0.0f;
    };

    void ResumeDue(bool atEndOfFrame);
    void FireDelayedCalls();

    std::vector<std::shared_ptr<Detail::Fiber>> m_fibers;
    std::vector<DelayedCall> m_calls;
    int m_framesDrawn = 0;
};

}
