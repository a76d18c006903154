/*
 * Runs coroutines as fibers tied to a component, and sends delayed messages. Start takes a routine
 * to its first wait if the owner is active; after that, two passes a frame ask IsDue of each fiber
 * and resume those that are, and Advance works through the stack of nested routines. Fibers and
 * calls are ended by a mark and removed after a pass, so that running code can stop or cancel them
 * while the lists are walked.
 */
#include "engine/object/Scheduler.h"

#include "engine/object/Clock.h"
#include "engine/object/GameObject.h"

namespace Engine {

bool Routine::Step() {
    if (!m_frame || m_frame.done()) return false;
    m_frame.resume();
    // An exception kept in the promise is thrown on from here and ends up in Resume, which ends
    // the fiber.
    if (const std::exception_ptr exception = m_frame.promise().m_exception) std::rethrow_exception(exception);
    return !m_frame.done();
}

Wait Routine::TakeWait() {
    return std::exchange(m_frame.promise().m_wait, Wait());
}

Wait::Wait(const RoutineHandle& handle) : Wait(handle.m_fiber) {}

bool RoutineHandle::IsRunning() const {
    return m_fiber && m_fiber->IsRunning();
}

void RoutineHandle::Stop() const {
    if (m_fiber) m_fiber->Stop();
}

namespace Detail {

Fiber::Fiber(Component& owner, Routine routine, bool lasting)
    : m_owner(owner), m_lasting(lasting), m_epoch(OwnerEpoch()) {
    m_stack.push_back(std::move(routine));
}

// A change of the owner's counter ends every routine started under the old value at once, with no
// need to find the fibers.
unsigned Fiber::OwnerEpoch() const {
    return m_lasting ? m_owner->m_lastingRoutineEpoch : m_owner->m_routineEpoch;
}

bool Fiber::IsRunning() const {
    return !m_ended && m_owner && m_epoch == OwnerEpoch();
}

bool Fiber::IsDue(bool atEndOfFrame) const {
    if (!IsRunning() || !m_owner->Owner().IsActive()) return false;
    if (atEndOfFrame) return m_wait.m_kind == Wait::Kind::EndOfFrame;

    // The comparison is strict: a wait begun at count 7 can end at 8 at the earliest, so even zero
    // seconds last beyond the current pass.
    const bool framePassed = Scheduler::Get().FramesDrawn() > m_waitBegan;
    switch (m_wait.m_kind) {
    case Wait::Kind::Frame: return framePassed;
    case Wait::Kind::Seconds: return framePassed && Clock::HasReached(Clock::Get().now, m_waitEnds);
    case Wait::Kind::RealSeconds: return framePassed && Clock::HasReached(Clock::Get().unscaledNow, m_waitEnds);
    case Wait::Kind::Awaitable: return !m_wait.m_awaitable->KeepWaiting();
    default: return false;
    }
}

void Fiber::Resume() {
    const Component* owner = m_owner;
    try {
        Advance();
    } catch (...) {
        m_ended = true;
        ReportException(owner);
    }
}

void Fiber::Advance() {
    while (IsRunning()) {
        // False means that the innermost routine has finished; the one that awaited it goes on in
        // the same call, without losing a frame.
        if (!m_stack.back().Step()) {
            m_stack.pop_back();
            if (m_stack.empty()) m_ended = true;
            continue;
        }

        m_wait = m_stack.back().TakeWait();
        if (m_wait.m_kind == Wait::Kind::Nested) {
            m_stack.push_back(std::move(m_wait.m_nested));
        } else if (m_wait.m_kind != Wait::Kind::Awaitable || m_wait.m_awaitable->KeepWaiting()) {
            const Clock& clock = Clock::Get();
            m_waitBegan = Scheduler::Get().FramesDrawn();
            m_waitEnds = (m_wait.m_kind == Wait::Kind::RealSeconds ? clock.unscaledNow : clock.now) + m_wait.m_seconds;
            return;
        }
    }
}

void Fiber::Release() {
    m_wait = Wait();
    while (!m_stack.empty()) m_stack.pop_back();
}

}

void Scheduler::ReleaseAll() {
    for (const auto& fiber : std::exchange(m_fibers, {})) fiber->Release();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, bool lasting) {
    const bool isActive = owner.Owner().IsActive();
    if (!owner.IsAlive() || (!isActive && !lasting)) return {};

    const auto fiber = std::make_shared<Detail::Fiber>(owner, std::move(routine), lasting);
    m_fibers.push_back(fiber);
    if (isActive) fiber->Resume();
    return RoutineHandle(fiber);
}

void Scheduler::Invoke(Component& target, Name message, float delay, float interval) {
    m_calls.push_back({target, message, Clock::Get().now + delay, interval});
}

void Scheduler::CancelInvoke(const Component& target, Name message) {
    for (DelayedCall& call : m_calls)
        if (call.target == &target && (message.IsEmpty() || call.message == message)) call.target = nullptr;
}

void Scheduler::ResumeWaits() {
    ResumeDue(false);
    FireDelayedCalls();
}

void Scheduler::ResumeEndOfFrameWaits() {
    ++m_framesDrawn;
    ResumeDue(true);
}

void Scheduler::ResumeDue(bool atEndOfFrame) {
    // By index, as a routine may start others; those have just had their step.
    for (std::size_t i = 0, count = m_fibers.size(); i < count; ++i) {
        if (!m_fibers[i]->IsDue(atEndOfFrame)) continue;
        Runtime::RunPendingStarts();
        m_fibers[i]->Resume();
    }

    // Frames may hold handles to their own fiber, so dropping the list's pointer alone could leave
    // the two keeping each other alive.
    for (std::size_t i = 0; i < m_fibers.size(); ++i)
        if (!m_fibers[i]->IsRunning()) m_fibers[i]->Release();
    std::erase_if(m_fibers, [](const auto& fiber) { return !fiber->IsRunning(); });
}

void Scheduler::FireDelayedCalls() {
    const double now = Clock::Get().now;
    for (std::size_t i = 0, count = m_calls.size(); i < count; ++i) {
        // A copy, since the handler may call Invoke and make the vector reallocate.
        const DelayedCall call = m_calls[i];
        if (!call.target || !Clock::HasReached(now, call.time)) continue;

        // Rescheduled or cleared before the message goes out, so that a handler's CancelInvoke
        // holds. Adding to the due time keeps the rhythm: a call due at 1.0 with an interval of
        // 0.5 that fires at 1.1 is next due at 1.5.
        if (call.interval > 0.0f)
            m_calls[i].time += call.interval;
        else
            m_calls[i].target = nullptr;
        call.target->Receive(call.message);
    }
    std::erase_if(m_calls, [](const DelayedCall& call) { return !call.target; });
}

}
