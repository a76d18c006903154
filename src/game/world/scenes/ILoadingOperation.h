#pragma once

#include "game/Common.h"

namespace Velmorian {

/// A scene change under way. It is shared, and a routine can await it. Nothing is raised in the frame of the request,
/// so the caller has time to subscribe.
class ILoadingOperation : public Awaitable {
public:
    /// One frame after the request, while the old scene is still there.
    Event<ILoadingOperation&> AboutToStart;
    /// The old scene is gone, and the new one not yet loaded.
    Event<ILoadingOperation&> Started;
    /// Once, with or without success.
    Event<ILoadingOperation&> Finished;

    bool IsRunning() const { return m_isRunning; }
    /// False until it has finished.
    bool Success() const { return m_success; }
    bool KeepWaiting() const override { return m_isRunning; }

protected:
    bool m_isRunning = true;
    bool m_success = false;
};

/// The side of an operation that its loader drives.
class SceneLoadingOperation : public ILoadingOperation {
public:
    void OnAboutToStart() { AboutToStart(*this); }
    void OnStart() { Started(*this); }
    void OnFinish(bool success) {
        if (!std::exchange(m_isRunning, false)) return;
        m_success = success;
        Finished(*this);
    }
};

}
