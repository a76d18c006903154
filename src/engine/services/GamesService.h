#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Runtime.h"
#include "engine/storage/Bytes.h"

namespace Engine {

enum class ConnectionState { Unconfigured, Disconnected, Connecting, Connected };
const char* NameOf(ConnectionState state);

enum class SignInResult { Success, NetworkError, SignInRequired, Canceled, InternalError };
/// The name of a result code as it is told to the player, SIGN_IN_REQUIRED for example.
const char* NameOf(SignInResult result);

enum class SnapshotStatus {
    Success,
    NotFound,      ///< There is no snapshot of that name: not a failure of the service.
    Failed,        ///< Signed out, dropped, refused or unreadable.
    ConflictLost,  ///< A commit met another version, and the other one was kept.
};

struct SnapshotInfo {
    std::string name;
    std::string description;
    /// Where FetchCover finds the cover image.
    std::string coverAddress;
    /// Milliseconds since 1970, in UTC.
    std::int64_t modifiedTime = 0;
};

struct Snapshot {
    SnapshotInfo info;
    Bytes data;
};

/// The player's account on the games service, kept in a folder that stands for the account: two data folders that
/// name the same account folder see the same snapshots, as two devices would.
///
/// It behaves like a remote service. Each request does its work on a worker thread and its answer is delivered on
/// the main thread, by Update, to that request's own callback, once the latency has passed (a fifth of a second
/// unless set). A request always gets its answer, also when the connection is lost while it runs. Snapshot names
/// are letters, digits, '-' and '_' only.
class GamesService : public Service<GamesService> {
public:
    using Clock = std::function<float()>;
    using SignInDone = std::function<void(SignInResult)>;
    using StatusDone = std::function<void(SnapshotStatus)>;
    using OpenDone = std::function<void(SnapshotStatus, Snapshot)>;
    using ListDone = std::function<void(SnapshotStatus, std::vector<SnapshotInfo>)>;
    using CoverDone = std::function<void(SnapshotStatus, Bytes)>;
    /// Given the stored version and the one that met it; true keeps the latter.
    using ConflictResolver = std::function<bool(const SnapshotInfo& stored, const SnapshotInfo& conflicting)>;

    /// An empty folder leaves the service unconfigured. The clock gives seconds; by default the unscaled time.
    explicit GamesService(std::string accountFolder, Clock clock = {});
    ~GamesService();

    /// Raised on every change of state, a dropped connection included.
    Event<ConnectionState> StateChanged;

    /// Tells one service apart from an earlier one, for those that outlive the engine.
    std::uint64_t Serial() const { return m_serial; }
    ConnectionState State() const { return m_state; }
    bool IsConnected() const { return m_state == ConnectionState::Connected; }

    /// Succeeds without a network; only an injected fault refuses it. Ignored unless disconnected.
    void SignIn(SignInDone done);
    void SignOut();

    /// Replaces a snapshot of the same name.
    void Commit(std::string name, std::string description, Bytes cover, Bytes data, StatusDone done);
    void Open(std::string name, OpenDone done);
    void List(ListDone done);
    void Delete(std::string name, StatusDone done);
    /// Only the service's own cover addresses are read; any other address fails.
    void FetchCover(std::string address, CoverDone done);

    /// Decides which version a commit keeps when it meets another; without one, the stored version stays.
    void SetConflictResolver(ConflictResolver resolver) { m_resolver = std::move(resolver); }

    // Faults, for play tests. Each of the Next... ones applies to the next request only.
    void SetLatency(float seconds) { m_latency = seconds; }
    float Latency() const { return m_latency; }
    void FailNextRequest() { m_fault = Fault::Fail; }
    /// The connection is lost while the next request is under way.
    void DropDuringNextRequest() { m_fault = Fault::Drop; }
    /// The next commit finds that another device wrote the snapshot meanwhile.
    void ConflictOnNextCommit() { m_fault = Fault::Conflict; }

    /// Delivers the answers that are due. Called every frame.
    void Update();
    /// Requests whose answer has not been delivered.
    int PendingCount() const;

    static bool IsValidName(std::string_view name);
    static std::string CoverAddress(std::string_view name);

private:
    enum class Fault { None, Fail, Drop, Conflict };
    struct Job;
    struct Worker;

    void Submit(std::shared_ptr<Job> job);
    void SetState(ConnectionState state);
    void Deliver(Job& job);

    std::uint64_t m_serial = 0;
    std::string m_folder;
    Clock m_clock;
    ConnectionState m_state = ConnectionState::Unconfigured;
    float m_latency = 0.2f;
    Fault m_fault = Fault::None;
    ConflictResolver m_resolver;
    std::vector<std::shared_ptr<Job>> m_pending;
    std::unique_ptr<Worker> m_worker;
};

/// Installs the service on the account folder given to the runtime, or "Cloud" in the data folder.
void InstallGamesService(Runtime& runtime);

}
