#pragma once

#include "game/core/time/AsyncTask.h"

namespace Velmorian {

class CloudSaveGameManager;

/// The end of a sign-in.
class GooglePlayTask final : public AsyncTask {
public:
    bool Success() const { return m_success; }
    /// Empty on success.
    const std::string& Error() const { return m_error; }

    void Finish(bool success, std::string error) {
        if (!IsRunning()) return;
        m_success = success;
        m_error = std::move(error);
        AsyncTask::Finish();
    }

private:
    bool m_success = false;
    std::string m_error;
};

/// The game's link to the player's account on the games service: signing in and out, whether it is signed in, and
/// notices when that changes, a lost connection included. Everything cloud-side is idle while signed out.
///
/// It follows the engine's games service of the running engine; a new engine starts it afresh, signed out.
class GooglePlayService {
public:
    /// Binds to the engine's service. Called by the save system before the cloud store is made.
    static void Initialize();

    /// Null while signed in or signing in. Without a service, a task that has failed already. A sign-in's task
    /// finishes once the account's values have arrived, so that gems read right when it ends.
    static std::shared_ptr<GooglePlayTask> Connect();
    static void Disconnect();
    static bool IsConnected();
    static bool IsConnecting();

    /// Raised on a sign-in, before its task finishes.
    static Event<>& Connected();
    /// Raised after signing out or losing the connection, once IsConnected is false.
    static Event<>& Disconnected();

    /// The cloud saves of the account; null before Initialize.
    static CloudSaveGameManager* SaveGameManager();
};

}
