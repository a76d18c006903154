#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

class Wait;

/// Something that a routine can wait for. It is polled once a frame.
class Awaitable {
public:
    virtual ~Awaitable() = default;
    virtual bool KeepWaiting() const = 0;
};

/// Work that spans frames: a coroutine that does nothing until a component starts it or another routine awaits it.
///
/// Take parameters by value, and never write a capturing lambda or a braced aggregate inside a co_await expression:
/// g++ 12 destroys those twice. Write `while (!ready) co_await NextFrame();` instead.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    /// Runs to the next wait; false when the routine ended instead. Rethrows what it throws.
    /// A wrapper steps another routine by hand with `while (inner.Step()) co_await inner.TakeWait();`.
    bool Step();
    Wait TakeWait();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

    std::coroutine_handle<promise_type> m_frame;
};

namespace Detail {
class Fiber;
}

/// Refers to a started routine, to stop it or wait for its end. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Detail::Fiber> fiber) : m_fiber(std::move(fiber)) {}

    bool IsRunning() const;
    /// Safe from inside the routine itself, which runs on to its next wait, and on one that has ended.
    void Stop() const;

private:
    friend class Wait;
    std::shared_ptr<Detail::Fiber> m_fiber;
};

/// What follows co_await: NextFrame(), EndOfFrame(), Seconds(), RealSeconds(), another Routine, a RoutineHandle or a
/// shared_ptr to an Awaitable. Waiting on none yields a frame; on what has already ended, nothing.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Nested, Awaitable };

    explicit Wait(Kind kind = Kind::Frame, float seconds = 0.0f) : m_kind(kind), m_seconds(seconds) {}
    Wait(Routine nested) : m_kind(Kind::Nested), m_nested(std::move(nested)) {}
    Wait(const RoutineHandle& handle);
    template <class T>
    Wait(std::shared_ptr<T> awaitable)
        : m_kind(awaitable ? Kind::Awaitable : Kind::Frame), m_awaitable(std::move(awaitable)) {}

private:
    friend class Detail::Fiber;

    Kind m_kind;
    float m_seconds = 0.0f;
    Routine m_nested;
    std::shared_ptr<const Awaitable> m_awaitable;
};

inline Wait NextFrame() {
    return Wait();
}
/// Resumes after this frame has been drawn.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
/// Scaled time; at least one frame.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}
/// Unscaled time; at least one frame.
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { m_exception = std::current_exception(); }

    template <class T>
    std::suspend_always await_transform(T&& awaited) {
        m_wait = Wait(std::forward<T>(awaited));
        return {};
    }

private:
    friend class Routine;
    Wait m_wait;
    std::exception_ptr m_exception;
};

}
