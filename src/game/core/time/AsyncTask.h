#pragma once

#include "game/Common.h"

namespace Velmorian {

/// The result of work that ends later. It is shared (`std::shared_ptr`), starts out running and is finished once;
/// a routine awaits the pointer.
class AsyncTask : public Awaitable {
public:
    /// Raised inside Finish. A listener that comes too late is never called, so test IsRunning first.
    Event<AsyncTask&> Finished;

    bool IsRunning() const { return m_running; }
    bool KeepWaiting() const override { return m_running; }

    /// A listener may drop the last reference, so hold one while calling this.
    virtual void Finish() {
        if (std::exchange(m_running, false)) Finished(*this);
    }

protected:
    /// Lets waiters go on, or wait again, without raising Finished.
    void SetRunning(bool running) { m_running = running; }

private:
    bool m_running = true;
};

/// An AsyncTask that ends with a value.
template <class T>
class AsyncTaskOf : public AsyncTask {
public:
    const T& Value() const { return m_value; }

    using AsyncTask::Finish;
    /// Only the first call counts.
    void Finish(T value) {
        if (!IsRunning()) return;
        m_value = std::move(value);
        Finish();
    }

private:
    T m_value{};
};

}
