/*
 * Drives GamesService through two instances that share one temporary account folder and one
 * hand-moved clock, so that what one device commits the other can list, open and delete. Requests
 * answer through callbacks while Update is pumped, so the helpers start a request, settle the
 * service and only then look at the answer. Each test signs in first, because a signed-out service
 * answers Failed. The fault switches act on the next request alone, so a test arms one immediately
 * before the call that should meet it.
 */
#include "engine/services/GamesService.h"
#include "engine/platform/Folders.h"
#include "engine/storage/Files.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using namespace Engine;

namespace {

// Copies the bytes out of the view, so the result does not depend on how long the text lives.
Bytes B(std::string_view text) {
    const ByteView view = AsBytes(text);
    return {view.begin(), view.end()};
}

std::string T(ByteView bytes) {
    return std::string(AsText(bytes));
}

/// Two devices signed in to one account, on a clock the test moves.
class GamesServiceTest : public testing::Test {
protected:
    // Hands the same service back once it is connected, so that the call can be nested in another,
    // as OpenAndWait(SignedIn(phone), ...) does.
    GamesService& SignedIn(GamesService& service) {
        service.SignIn({});
        Settle(service);
        EXPECT_EQ(service.State(), ConnectionState::Connected);
        return service;
    }

    /// Lets the worker finish and moves the clock past every latency.
    void Settle(GamesService& service, float seconds = 10.0f) {
        // The clock jumps once, before the loop. The default of 10 seconds passes the 2 seconds of
        // latency set below; a test that needs a finer step gives its own.
        now += seconds;
        // The worker runs in real time, whatever the test's clock says, so this polls with a short
        // sleep and gives up after 2000 rounds instead of hanging.
        for (int i = 0; i < 2000 && service.PendingCount() > 0; ++i) {
            service.Update();
            if (service.PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion leaves only Settle, not its caller, which then goes on with whatever
        // its result was preset to.
        ASSERT_EQ(service.PendingCount(), 0);
    }

    SnapshotStatus CommitAndWait(GamesService& service, const std::string& name, std::string data) {
        // Preset to Failed, so that a callback that never ran cannot pass for a success. The
        // callback writes here by reference, which is why Settle has to run it before this
        // returns.
        SnapshotStatus result = SnapshotStatus::Failed;
        service.Commit(name, "a description", B("cover"), B(data), [&](SnapshotStatus s) { result = s; });
        Settle(service);
        return result;
    }

    std::pair<SnapshotStatus, std::string> OpenAndWait(GamesService& service, const std::string& name) {
        std::pair<SnapshotStatus, std::string> result{SnapshotStatus::Failed, ""};
        service.Open(name, [&](SnapshotStatus s, Snapshot snapshot) { result = {s, T(snapshot.data)}; });
        Settle(service);
        return result;
    }

    // Declared before the services, which are built with its path, so it is made first and
    // destroyed last.
    TemporaryFolder account;
    float now = 0.0f;
    // Reads `now` through the fixture at each call, so one change to it moves time for both
    // devices.
    GamesService::Clock clock = [this] { return now; };
    GamesService phone{account.Path(), clock};
    GamesService tablet{account.Path(), clock};
};

TEST_F(GamesServiceTest, TwoDevicesShareTheAccountsSnapshots) {
    SignedIn(phone);
    SignedIn(tablet);
    EXPECT_EQ(CommitAndWait(phone, "save_1", "first"), SnapshotStatus::Success);
    EXPECT_EQ(CommitAndWait(phone, "save_1", "second"), SnapshotStatus::Success) << "a commit replaces";
    EXPECT_EQ(OpenAndWait(tablet, "save_1"), std::pair(SnapshotStatus::Success, std::string("second")));

    std::vector<SnapshotInfo> listed;
    tablet.List([&](SnapshotStatus, std::vector<SnapshotInfo> infos) { listed = std::move(infos); });
    Settle(tablet);
    // Two commits under one name leave one entry, not two.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].description, "a description");
    EXPECT_GT(listed[0].modifiedTime, 0);
    Bytes cover;
    tablet.FetchCover(listed[0].coverAddress, [&](SnapshotStatus, Bytes bytes) { cover = std::move(bytes); });
    Settle(tablet);
    EXPECT_EQ(T(cover), "cover");

    SnapshotStatus deleted = SnapshotStatus::Failed;
    tablet.Delete("save_1", [&](SnapshotStatus s) { deleted = s; });
    Settle(tablet);
    EXPECT_EQ(deleted, SnapshotStatus::Success);
    EXPECT_EQ(OpenAndWait(phone, "save_1").first, SnapshotStatus::NotFound) << "missing is not a failure";
}

TEST_F(GamesServiceTest, AnswersComeLateOnTheMainThreadEachToItsOwnRequest) {
    SignedIn(phone);
    CommitAndWait(phone, "store", "gems");
    CommitAndWait(phone, "save_1", "a save");
    phone.SetLatency(2.0f);
    std::vector<std::string> answers;
    phone.Open("save_1", [&](SnapshotStatus, Snapshot s) { answers.push_back("save_1=" + T(s.data)); });
    phone.Open("store", [&](SnapshotStatus, Snapshot s) { answers.push_back("store=" + T(s.data)); });
    // Gives the worker real time to finish both requests while the test's clock stands still. At
    // 1.5 of the 2 seconds the answers must still be held back, however long the work has been
    // done.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    now += 1.5f;
    phone.Update();
    EXPECT_TRUE(answers.empty()) << "too early";
    EXPECT_EQ(phone.PendingCount(), 2);
    // 1.5 + 1.0 = 2.5 seconds since the requests, past the latency: both answers arrive, in the
    // order asked.
    Settle(phone, 1.0f);
    EXPECT_THAT(answers, testing::ElementsAre("save_1=a save", "store=gems"));
}

TEST_F(GamesServiceTest, FaultsAnswerWithAFailureAndTouchNothing) {
    std::vector<ConnectionState> states;
    // Listens before signing in, so that the Connecting step is recorded too.
    phone.StateChanged.Add(nullptr, [&](ConnectionState state) { states.push_back(state); });
    SignedIn(phone);
    EXPECT_THAT(states, testing::ElementsAre(ConnectionState::Connecting, ConnectionState::Connected))
        << "signing in needs no network";
    CommitAndWait(phone, "save_1", "kept");

    phone.FailNextRequest();
    EXPECT_EQ(CommitAndWait(phone, "save_1", "lost"), SnapshotStatus::Failed);
    EXPECT_EQ(OpenAndWait(phone, "save_1").second, "kept");

    phone.DropDuringNextRequest();
    EXPECT_EQ(CommitAndWait(phone, "save_1", "lost"), SnapshotStatus::Failed) << "a dropped request still ends";
    EXPECT_EQ(states.back(), ConnectionState::Disconnected) << "the drop is told";
    EXPECT_EQ(OpenAndWait(phone, "save_1").first, SnapshotStatus::Failed) << "signed out";

    phone.FailNextRequest();
    // Preset to the opposite of what is expected, so that the check also proves the callback ran.
    SignInResult result = SignInResult::Success;
    phone.SignIn([&](SignInResult r) { result = r; });
    Settle(phone);
    EXPECT_EQ(result, SignInResult::NetworkError);
    EXPECT_EQ(phone.State(), ConnectionState::Disconnected);
    EXPECT_EQ(OpenAndWait(SignedIn(phone), "save_1").second, "kept");
}

TEST_F(GamesServiceTest, AConflictKeepsTheVersionTheResolverChooses) {
    SignedIn(phone);
    CommitAndWait(phone, "save_1", "stored");
    // The order matters: the round that keeps the stored version goes first, since the other one
    // replaces it and "stored" could not be read afterwards.
    for (const bool keepNew : {false, true}) {
        phone.SetConflictResolver([&](const SnapshotInfo& stored, const SnapshotInfo& conflicting) {
            EXPECT_GE(conflicting.modifiedTime, stored.modifiedTime);
            return keepNew;
        });
        phone.ConflictOnNextCommit();
        EXPECT_EQ(CommitAndWait(phone, "save_1", "conflicting"),
                  keepNew ? SnapshotStatus::Success : SnapshotStatus::ConflictLost);
        EXPECT_EQ(OpenAndWait(phone, "save_1").second, keepNew ? "conflicting" : "stored");
    }
}

TEST_F(GamesServiceTest, NamesAndCoverAddressesNeverLeaveTheAccountFolder) {
    SignedIn(phone);
    // A real snapshot beside the account folder, so that a name that climbs out would have
    // something to open or overwrite.
    WriteFile(account.Path() + "/../outside.snapshot", AsBytes("x"));
    for (const std::string name : {"../outside", "a/b", "", "save 1"}) {
        EXPECT_EQ(CommitAndWait(phone, name, "data"), SnapshotStatus::Failed) << name;
        EXPECT_EQ(OpenAndWait(phone, name).first, SnapshotStatus::Failed) << name;
    }
    EXPECT_EQ(AsText(ReadFile(account.Path() + "/../outside.snapshot")), "x");
    for (const std::string address : {"file:///etc/passwd", "/etc/passwd", "snapshot-cover:../outside"}) {
        SnapshotStatus status = SnapshotStatus::Success;
        phone.FetchCover(address, [&](SnapshotStatus s, Bytes) { status = s; });
        Settle(phone);
        EXPECT_EQ(status, SnapshotStatus::Failed) << address;
    }
    // It lies outside the account folder, so the test removes it itself.
    RemoveFile(account.Path() + "/../outside.snapshot");
}

}
