/*
 * Keeps named snapshots as files in one account folder, yet answers every request late and by
 * callback, as a service far away would. A request becomes a Job, which Submit stamps with its
 * fault, connection and due time and puts both in m_pending and in the worker's queue. The worker
 * thread does the file work and sets `done`; Update later takes out the jobs that are due and has
 * Deliver call back on its own thread. The two threads share a job without a lock, since the
 * worker alone writes to it between Push and `done`. Without regular calls to Update no queued
 * request is ever answered.
 */
#include "engine/services/GamesService.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/object/Time.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

constexpr std::string_view EXTENSION = ".snapshot";
constexpr std::string_view COVER_SCHEME = "snapshot-cover:";
constexpr std::uint8_t MAGIC[4] = {'V', 'S', 'N', 'P'};
constexpr std::uint8_t FORMAT = 1;

// Counts before it returns, so the first serial is 1. The counter is atomic so that services made
// on different threads still get different ones.
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> serial = 0;
    return ++serial;
}

std::int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Lowest byte first, whatever the machine's own order: 300 in four bytes becomes 44, 1, 0, 0.
// `size` may be at most 8, as a shift by 64 bits is undefined.
void PutInt(Bytes& out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The length comes first, in four bytes, so an empty block is four zeros and a block's length must
// fit 32 bits.
void PutBlock(Bytes& out, ByteView block) {
    PutInt(out, block.size(), 4);
    out.insert(out.end(), block.begin(), block.end());
}

/// Reads a snapshot file from the front, refusing anything that runs past its end.
class FileReader {
public:
    explicit FileReader(ByteView bytes) : m_bytes(bytes) {}

    std::uint64_t Int(int size) {
        Need(static_cast<std::size_t>(size));
        std::uint64_t value = 0;
        // Widened before the shift, because a byte would otherwise be promoted to int, too narrow
        // for the upper half of an eight-byte value.
        for (int i = 0; i < size; ++i) value |= std::uint64_t{m_bytes[m_at + i]} << (8 * i);
        m_at += static_cast<std::size_t>(size);
        return value;
    }
    // The result points into the bytes given to the constructor, so it must be copied before they
    // go, as Decode does.
    ByteView Block() {
        const auto size = static_cast<std::size_t>(Int(4));
        Need(size);
        const ByteView block = m_bytes.subspan(m_at, size);
        m_at += size;
        return block;
    }

private:
    void Need(std::size_t size) const {
        // Compared with what is left, as a sum with m_at could wrap where sizes have 32 bits. m_at
        // moves only after this check and so never passes the end, which keeps the difference from
        // going below zero. With 10 bytes and m_at at 8, a size of 2 passes and 3 throws.
        if (size > m_bytes.size() - m_at) throw std::runtime_error("the snapshot file is cut short");
    }

    ByteView m_bytes;
    std::size_t m_at = 0;
};

struct StoredSnapshot {
    SnapshotInfo info;
    Bytes cover;
    Bytes data;
};

// The layout is MAGIC, FORMAT, eight bytes of time, then description, cover and data as blocks;
// with all three empty that is 4 + 1 + 8 + 12 = 25 bytes. The name is not in it, since the file's
// own name holds it. Decode reads in this same order, so the two must change together, and with
// them FORMAT, by which Decode refuses files laid out otherwise.
Bytes Encode(const StoredSnapshot& snapshot) {
    Bytes out(std::begin(MAGIC), std::end(MAGIC));
    out.push_back(FORMAT);
    PutInt(out, static_cast<std::uint64_t>(snapshot.info.modifiedTime), 8);
    const auto& description = snapshot.info.description;
    PutBlock(out, ByteView(reinterpret_cast<const std::uint8_t*>(description.data()), description.size()));
    PutBlock(out, snapshot.cover);
    PutBlock(out, snapshot.data);
    return out;
}

StoredSnapshot Decode(std::string name, ByteView bytes) {
    FileReader reader(bytes);
    for (const std::uint8_t letter : MAGIC)
        if (reader.Int(1) != letter) throw std::runtime_error("not a snapshot file");
    if (reader.Int(1) != FORMAT) throw std::runtime_error("a snapshot file of another format");
    StoredSnapshot snapshot;
    snapshot.info.modifiedTime = static_cast<std::int64_t>(reader.Int(8));
    const ByteView description = reader.Block();
    snapshot.info.description.assign(description.begin(), description.end());
    const ByteView cover = reader.Block();
    snapshot.cover.assign(cover.begin(), cover.end());
    const ByteView data = reader.Block();
    snapshot.data.assign(data.begin(), data.end());
    // Must come before the next line, which moves the name away.
    snapshot.info.coverAddress = GamesService::CoverAddress(name);
    snapshot.info.name = std::move(name);
    return snapshot;
}

std::string PathOf(const std::string& folder, std::string_view name) {
    return folder + "/" + std::string(name) + std::string(EXTENSION);
}

// A missing file is an ordinary answer and gives nothing, while a damaged one throws. That is how
// callers tell NotFound from Failed.
std::optional<StoredSnapshot> ReadStored(const std::string& folder, const std::string& name) {
    const std::string path = PathOf(folder, name);
    if (!FileExists(path)) return std::nullopt;
    return Decode(name, ReadFile(path));
}

}

const char* NameOf(ConnectionState state) {
    switch (state) {
    case ConnectionState::Unconfigured: return "Unconfigured";
    case ConnectionState::Disconnected: return "Disconnected";
    case ConnectionState::Connecting: return "Connecting";
    case ConnectionState::Connected: return "Connected";
    }
    // Reached only by a value that is no enumerator. With no default case above, a compiler can
    // warn when a new state is left out.
    return "?";
}

const char* NameOf(SignInResult result) {
    switch (result) {
    case SignInResult::Success: return "SUCCESS";
    case SignInResult::NetworkError: return "NETWORK_ERROR";
    case SignInResult::SignInRequired: return "SIGN_IN_REQUIRED";
    case SignInResult::Canceled: return "CANCELED";
    case SignInResult::InternalError: return "INTERNAL_ERROR";
    }
    return "?";
}

enum class JobKind { SignIn, Commit, Open, List, Delete, Cover };

struct GamesService::Job {
    JobKind kind = JobKind::Commit;
    Fault fault = Fault::None;
    // As it was when the request was made, so signing out afterwards does not stop the work.
    // Submit also clears it for an invalid name, which keeps RunWork from the files.
    bool connected = false;
    float due = 0.0f;
    std::string folder;

    // The request.
    StoredSnapshot snapshot;
    std::string address;

    // Its answer, written by the worker before `done` is set.
    SnapshotStatus status = SnapshotStatus::Failed;
    std::vector<SnapshotInfo> list;
    Bytes bytes;
    // Set only for a commit that met a conflict. Deliver takes its presence to mean that nothing
    // is written yet and the resolver must choose.
    std::optional<SnapshotInfo> stored;
    std::atomic<bool> done = false;

    // Submit's callers fill in only the one that fits the kind, and it may be empty, so Deliver
    // tests it before the call.
    SignInDone signInDone;
    StatusDone statusDone;
    OpenDone openDone;
    ListDone listDone;
    CoverDone coverDone;

    void Run();
    void RunWork();
};

void GamesService::Job::Run() {
    try {
        RunWork();
    } catch (const std::exception& error) {
        Log::Warning("The games service could not answer a request: {}", error.what());
        status = SnapshotStatus::Failed;
    }
    // Must stay the last write to the job and be reached after an exception too: Update blocks on
    // it, and reads the answer as soon as it is set.
    done = true;
    done.notify_all();
}

// Returning early leaves the status at Failed, its initial value, which is thus the answer to a
// refused request.
void GamesService::Job::RunWork() {
    if (kind == JobKind::SignIn) return;
    // A dropped request never reaches the account; one that is refused or made signed out neither.
    if (!connected || fault == Fault::Fail || fault == Fault::Drop) return;
    const std::string& name = snapshot.info.name;
    switch (kind) {
    case JobKind::Commit:
        // With no stored file there is nothing to conflict with, and the commit goes on as usual.
        if (fault == Fault::Conflict) {
            // Left for the main thread, which asks the game which version to keep.
            if (auto existing = ReadStored(folder, name)) stored = existing->info;
            if (stored) return;
        }
        snapshot.info.modifiedTime = NowMilliseconds();
        CreateFolder(folder);
        WriteFile(PathOf(folder, name), Encode(snapshot));
        status = SnapshotStatus::Success;
        return;
    case JobKind::Open:
        if (auto existing = ReadStored(folder, name)) {
            snapshot = std::move(*existing);
            status = SnapshotStatus::Success;
        } else {
            status = SnapshotStatus::NotFound;
        }
        return;
    case JobKind::List:
        for (const std::string& path : ListFiles(folder, EXTENSION)) {
            // From "a/slot1.snapshot" this takes "slot1.snapshot", and the next line cuts the nine
            // characters of EXTENSION to leave "slot1". That needs a path which ends in EXTENSION.
            // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is
            // kept.
            std::string file = path.substr(path.rfind('/') + 1);
            file.resize(file.size() - EXTENSION.size());
            // Submit would refuse such a name, so the game could never open or delete what was
            // listed under it.
            if (!IsValidName(file)) continue;
            // Caught for each file, so that a damaged one costs only its own entry; left to Run,
            // the exception would fail the whole list.
            try {
                list.push_back(Decode(file, ReadFile(path)).info);
            } catch (const std::exception& error) {
                Log::Warning("Skipped the unreadable snapshot {}: {}", file, error.what());
            }
        }
        status = SnapshotStatus::Success;
        return;
    case JobKind::Delete:
        if (!FileExists(PathOf(folder, name))) {
            status = SnapshotStatus::NotFound;
            return;
        }
        RemoveFile(PathOf(folder, name));
        status = SnapshotStatus::Success;
        return;
    case JobKind::Cover:
        if (auto existing = ReadStored(folder, name)) {
            bytes = std::move(existing->cover);
            status = SnapshotStatus::Success;
        } else {
            status = SnapshotStatus::NotFound;
        }
        return;
    case JobKind::SignIn: return;
    }
}

// One thread takes the jobs in the order they were pushed, so an Open made after a Commit of the
// same name reads what that Commit wrote.
struct GamesService::Worker {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::shared_ptr<Job>> queue;
    // Declared last, so that it starts once the mutex, condition and queue exist, and is stopped
    // and joined before they are destroyed.
    std::jthread thread;

    Worker()
        : thread([this](const std::stop_token& stop) {
              while (true) {
                  std::shared_ptr<Job> job;
                  {
                      std::unique_lock lock(mutex);
                      // Gives false only when a stop is asked for and the queue is empty. Jobs
                      // still queued at shutdown are therefore run first: with two commits
                      // waiting, both are written before the thread ends, and the destructor waits
                      // for them.
                      if (!wake.wait(lock, stop, [this] { return !queue.empty(); })) return;
                      job = std::move(queue.front());
                      queue.pop_front();
                  }
                  // Run outside the lock, so that Push never waits for file work.
                  job->Run();
              }
          }) {}

    void Push(std::shared_ptr<Job> job) {
        {
            const std::lock_guard lock(mutex);
            queue.push_back(std::move(job));
        }
        wake.notify_one();
    }
};

GamesService::GamesService(std::string accountFolder, Clock clock)
    : m_serial(NextSerial()), m_folder(std::move(accountFolder)), m_clock(std::move(clock)),
      m_worker(std::make_unique<Worker>()) {
    // An empty clock is replaced, since Submit and Update call it without a test.
    if (!m_clock) m_clock = [] { return Time::UnscaledNow(); };
    if (m_folder.empty()) return;
    try {
        CreateFolder(m_folder);
        // Reached only with a folder that could be created. SignIn starts from no other state, so
        // without a folder the service never connects.
        m_state = ConnectionState::Disconnected;
    } catch (const std::exception& error) {
        Log::Warning("The games service has no account folder: {}", error.what());
    }
}

// The worker stops first: answers still under way are never delivered.
GamesService::~GamesService() {
    m_worker.reset();
}

// Allows neither a slash nor a dot, so that PathOf stays within the account folder: "slot_1"
// passes, while "../a" and an empty name do not.
bool GamesService::IsValidName(std::string_view name) {
    return !name.empty() && name.size() <= 100 && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::string GamesService::CoverAddress(std::string_view name) {
    return std::string(COVER_SCHEME) + std::string(name);
}

void GamesService::SetState(ConnectionState state) {
    // Listeners hear of real changes only. The new state is stored before they are told, so one
    // that asks the service sees it already.
    if (m_state == state) return;
    m_state = state;
    Log::Info("The games service is {}", NameOf(state));
    StateChanged(state);
}

void GamesService::SignIn(SignInDone done) {
    if (m_state != ConnectionState::Disconnected) {
        // Answered within this call, without a job or latency. A second sign-in while the first is
        // still connecting gets InternalError.
        if (done) done(m_state == ConnectionState::Connected ? SignInResult::Success : SignInResult::InternalError);
        return;
    }
    auto job = std::make_shared<Job>();
    job->kind = JobKind::SignIn;
    job->signInDone = std::move(done);
    SetState(ConnectionState::Connecting);
    Submit(std::move(job));
}

void GamesService::SignOut() {
    if (m_state == ConnectionState::Connected || m_state == ConnectionState::Connecting)
        SetState(ConnectionState::Disconnected);
}

void GamesService::Commit(std::string name, std::string description, Bytes cover, Bytes data, StatusDone done) {
    auto job = std::make_shared<Job>();
    job->kind = JobKind::Commit;
    job->snapshot = {.info = {.name = std::move(name), .description = std::move(description)},
                     .cover = std::move(cover),
                     .data = std::move(data)};
    job->statusDone = std::move(done);
    Submit(std::move(job));
}

void GamesService::Open(std::string name, OpenDone done) {
    auto job = std::make_shared<Job>();
    job->kind = JobKind::Open;
    job->snapshot.info.name = std::move(name);
    job->openDone = std::move(done);
    Submit(std::move(job));
}

void GamesService::List(ListDone done) {
    auto job = std::make_shared<Job>();
    job->kind = JobKind::List;
    job->listDone = std::move(done);
    Submit(std::move(job));
}

void GamesService::Delete(std::string name, StatusDone done) {
    auto job = std::make_shared<Job>();
    job->kind = JobKind::Delete;
    job->snapshot.info.name = std::move(name);
    job->statusDone = std::move(done);
    Submit(std::move(job));
}

void GamesService::FetchCover(std::string address, CoverDone done) {
    auto job = std::make_shared<Job>();
    job->kind = JobKind::Cover;
    job->address = std::move(address);
    // The reverse of CoverAddress: "snapshot-cover:slot1" gives "slot1". Any other address leaves
    // the name empty, which Submit finds invalid, so the answer is Failed but still comes after
    // the usual latency.
    if (job->address.starts_with(COVER_SCHEME)) job->snapshot.info.name = job->address.substr(COVER_SCHEME.size());
    job->coverDone = std::move(done);
    Submit(std::move(job));
}

void GamesService::Submit(std::shared_ptr<Job> job) {
    // A fault strikes one request and is used up by it.
    job->fault = std::exchange(m_fault, Fault::None);
    // Only a commit can conflict, so another kind of request puts the fault back. With Conflict
    // set, an Open followed by a Commit runs the Open normally and strikes the Commit.
    if (job->fault == Fault::Conflict && job->kind != JobKind::Commit) {
        m_fault = Fault::Conflict;
        job->fault = Fault::None;
    }
    job->connected = IsConnected();
    job->folder = m_folder;
    job->due = m_clock() + m_latency;
    // A name that is not the service's own never becomes a path.
    const bool named = job->kind != JobKind::SignIn && job->kind != JobKind::List;
    if (named && !IsValidName(job->snapshot.info.name)) job->connected = false;
    // Everything the worker reads must be filled in by now, as it may start the job at once. This
    // copy of the pointer keeps the job for Update after the worker has let go of it.
    m_pending.push_back(job);
    m_worker->Push(std::move(job));
}

// Counts a request until Update takes it out, even when the worker has long finished. During its
// callback it no longer counts.
int GamesService::PendingCount() const {
    return static_cast<int>(m_pending.size());
}

void GamesService::Update() {
    const float now = m_clock();
    // Gathered first and delivered afterwards, in the order they were made, because a callback may
    // make a new request and so grow m_pending, which must not happen while it is being walked.
    // Such a request waits for a later Update, even with no latency.
    std::vector<std::shared_ptr<Job>> due;
    std::erase_if(m_pending, [&](const std::shared_ptr<Job>& job) {
        if (now < job->due) return false;
        // The answer is due: a worker that is still at it is waited for, so that the latency alone decides when an
        // answer comes, as it would from afar.
        job->done.wait(false);
        due.push_back(job);
        return true;
    });
    for (const std::shared_ptr<Job>& job : due) Deliver(*job);
}

void GamesService::Deliver(Job& job) {
    // Done before anything else, so that callbacks find the service disconnected. A dropped
    // sign-in is thereby no longer Connecting, and is answered with Canceled.
    if (job.fault == Fault::Drop) SignOut();
    if (job.kind == JobKind::SignIn) {
        // Signing out while the sign-in ran ends it too.
        const bool stillWanted = m_state == ConnectionState::Connecting;
        const bool refused = job.fault == Fault::Fail || job.fault == Fault::Drop || !stillWanted;
        // If something else ended the sign-in, the state has been set already and is left alone.
        if (stillWanted) SetState(refused ? ConnectionState::Disconnected : ConnectionState::Connected);
        if (job.signInDone)
            job.signInDone(refused ? (job.fault == Fault::Fail ? SignInResult::NetworkError : SignInResult::Canceled)
                                   : SignInResult::Success);
        return;
    }
    if (job.kind == JobKind::Commit && job.stored) {
        // The worker stopped before giving this version a time, so it gets one here, for the
        // resolver to compare with the stored one's.
        SnapshotInfo conflicting = job.snapshot.info;
        conflicting.modifiedTime = NowMilliseconds();
        // Without a resolver the stored version stays.
        const bool keepConflicting = m_resolver && m_resolver(*job.stored, conflicting);
        job.status = SnapshotStatus::ConflictLost;
        if (keepConflicting) {
            // This write happens during Update, beyond the reach of the catch in Run, so a failure
            // must be turned into a status here.
            try {
                job.snapshot.info.modifiedTime = conflicting.modifiedTime;
                WriteFile(PathOf(job.folder, job.snapshot.info.name), Encode(job.snapshot));
                job.status = SnapshotStatus::Success;
            } catch (const std::exception& error) {
                Log::Warning("The games service could not keep a version: {}", error.what());
                job.status = SnapshotStatus::Failed;
            }
        }
    }
    switch (job.kind) {
    case JobKind::Commit:
    case JobKind::Delete:
        if (job.statusDone) job.statusDone(job.status);
        return;
    // Moved out, as a job is delivered once. When the open failed, the snapshot holds little more
    // than the name asked for, so the status must be looked at first. The cover is not handed
    // over; FetchCover brings it.
    case JobKind::Open:
        if (job.openDone)
            job.openDone(job.status, Snapshot{std::move(job.snapshot.info), std::move(job.snapshot.data)});
        return;
    case JobKind::List:
        if (job.listDone) job.listDone(job.status, std::move(job.list));
        return;
    case JobKind::Cover:
        if (job.coverDone) job.coverDone(job.status, std::move(job.bytes));
        return;
    case JobKind::SignIn: return;
    }
}

void InstallGamesService(Runtime& runtime) {
    std::string folder = Runtime::Options().cloudFolder;
    if (folder.empty()) folder = PersistentDataFolder() + "/Cloud";
    GamesService& service = runtime.Install<GamesService>(std::move(folder));
    // The handler holds a reference, so the service must live as long as the handler may run.
    runtime.On(Phase::Input, [&service] { service.Update(); });
}

}
