/*
 * Drives the cloud value store and the cloud save manager against the engine's games service,
 * whose latency and next failure the tests choose. A test signs in through GooglePlayService,
 * changes values in the store, and then opens the account's snapshot directly on the service, so
 * that it sees what was uploaded and not the store's own copy. Answers arrive while frames run, so
 * each step waits for its task, or for the service to have nothing pending, before it checks a
 * result.
 */
#include "engine/services/GamesService.h"
#include "game/world/cloud/CloudSaveGameManager.h"
#include "game/world/cloud/CloudStorage.h"
#include "game/world/cloud/GooglePlayService.h"
#include "game/world/saving/SaveSystem.h"
#include "support/EngineTest.h"

using namespace Velmorian;

namespace {

constexpr std::string_view GEMS = "Player.Gems";

/// The save system with its cloud store, on the engine's games service.
class CloudTest : public GameTest {
protected:
    // The upload interval of 0.5 s is tied to Settle(), whose first second must be longer than it.
    CloudTest() {
        Spawn(R"(return object "Services" { SaveSystem { cloudStorageUploadInterval = 0.5 } })");
        Tick();
    }

    GamesService& Service() { return GamesService::Get(); }
    // The cast to a reference throws std::bad_cast if the save system holds another kind of store,
    // so a wrong setup can't pass unnoticed.
    CloudStorage& Store() { return dynamic_cast<CloudStorage&>(*SaveSystem::CloudStorage()); }

    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // with the failure recorded.
    void SignIn() {
        const auto task = GooglePlayService::Connect();
        ASSERT_TRUE(task);
        RunUntil([&] { return !task->IsRunning(); });
        ASSERT_TRUE(task->Success()) << task->Error();
    }

    void RunUntil(const std::function<bool()>& done) {
        // The condition is tested before each step, so one that already holds costs no time. The
        // bound of 600 steps of 0.01 s, about six seconds of game time, turns a request that is
        // never answered into a failure instead of a hang.
        for (int i = 0; i < 600 && !done(); ++i) RunFor(0.01f, 0.01f);
        ASSERT_TRUE(done());
    }

    /// Lets every upload that is due go out and be answered.
    void Settle() {
        // An upload that waits for its interval isn't pending yet, so without this second the
        // condition below could hold before the upload had even started.
        RunFor(1.0f);
        RunUntil([&] { return Service().PendingCount() == 0 && !Store().IsSyncing(); });
    }

    /// The gems in the account's snapshot, as another device would read them; none without one.
    std::optional<int> GemsInTheAccount() {
        std::optional<int> gems;
        bool answered = false;
        // The callback writes to locals by reference, so the function has to wait for the answer
        // before it returns.
        Service().Open(std::string(ICloudStorage::SAVE_ID), [&](SnapshotStatus status, Snapshot snapshot) {
            answered = true;
            if (status != SnapshotStatus::Success) return;
            const auto values = CloudStorage::Decode(snapshot.data);
            const auto found = values.find(GEMS);
            // std::get throws if the snapshot holds this key as a bool, so the stored type is
            // checked along with the value.
            if (found != values.end()) gems = std::get<int>(found->second);
        });
        RunUntil([&] { return answered; });
        return gems;
    }
};

TEST_F(CloudTest, SignedOutTheStoreKeepsNothingAndSigningInFetchesTheAccount) {
    Store().SetInt(GEMS, 40);
    EXPECT_EQ(Store().GetInt(GEMS, 0), 0);
    SignIn();
    EXPECT_EQ(GemsInTheAccount(), std::nullopt) << "a first sign-in has no snapshot, and makes none";
    Store().SetInt(GEMS, 40);
    Store().SetBool("Key.Gate", true);
    Settle();
    EXPECT_EQ(GemsInTheAccount(), 40) << "uploaded after the interval, without a Save()";
    EXPECT_FALSE(Store().GetBool(GEMS, false)) << "an int is no bool";

    // Signing out empties what the store shows, so the 40 read after the next sign-in must have
    // come from the account.
    GooglePlayService::Disconnect();
    EXPECT_EQ(Store().GetInt(GEMS, 0), 0);
    SignIn();
    EXPECT_EQ(Store().GetInt(GEMS, 0), 40) << "read back on the next sign-in, once its task has ended";
    EXPECT_TRUE(Store().GetBool("Key.Gate", false));
}

TEST_F(CloudTest, AFailedDownloadNeverLetsAnUploadWipeTheAccount) {
    SignIn();
    Store().SetInt(GEMS, 75);
    Settle();
    GooglePlayService::Disconnect();

    Service().SetLatency(0.3f);
    Service().FailNextRequest();  // the sign-in itself
    const auto refused = GooglePlayService::Connect();
    RunUntil([&] { return !refused->IsRunning(); });
    EXPECT_FALSE(refused->Success());
    EXPECT_THAT(refused->Error(), testing::HasSubstr("NETWORK_ERROR"));

    const auto task = GooglePlayService::Connect();
    // Set only after Connect() has sent its own request, so that the sign-in succeeds and the
    // failure falls on the download that follows. Set earlier, it would repeat the refused sign-in
    // above.
    Service().FailNextRequest();  // the download of the values
    RunUntil([&] { return !task->IsRunning(); });
    // The store has not received the account's values at this point. Uploading its content now
    // would replace 75 with 1, so both the change and the explicit Save() must be held back.
    Store().SetInt(GEMS, 1);
    Store().Save();
    RunFor(0.2f);
    EXPECT_EQ(GemsInTheAccount(), 75) << "nothing went up over the account's values";
    Settle();
    EXPECT_EQ(Store().GetInt(GEMS, 0), 75) << "the download was tried again and won";
}

TEST_F(CloudTest, ARejectedUploadGoesOutWithTheNextOne) {
    SignIn();
    Store().SetInt(GEMS, 10);
    // The failure is armed just before Save(), so it hits this upload. The account has no snapshot
    // yet, which is why a rejected one leaves nullopt and not an older number.
    Service().FailNextRequest();
    Store().Save();
    RunUntil([&] { return !Store().IsSaving(); });
    EXPECT_EQ(GemsInTheAccount(), std::nullopt);
    Settle();
    EXPECT_EQ(GemsInTheAccount(), 10) << "the change was kept for another upload";
}

TEST_F(CloudTest, ASaveAndTheValuesInFlightTogetherEachGetTheirOwnBytes) {
    SignIn();
    Store().SetInt(GEMS, 30);
    Settle();
    CloudSaveGameManager& saves = *GooglePlayService::SaveGameManager();
    const auto copy = CloudSaveGame::Create();
    const auto uploaded = saves.AddSaveGame(copy, Bytes{1, 2, 3});
    RunUntil([&] { return !uploaded->IsRunning(); });
    ASSERT_TRUE(uploaded->Value());

    GooglePlayService::Disconnect();
    Service().SetLatency(0.5f);
    const auto signIn = GooglePlayService::Connect();
    // One latency of 0.5 s has passed, so the sign-in is answered and the download it started
    // still has about 0.4 s to go. The load below therefore overlaps with it.
    RunFor(0.6f);  // the store's download is under way
    ASSERT_TRUE(Store().IsLoading());
    const auto downloaded = saves.LoadSaveGame(copy);
    RunUntil([&] { return !signIn->IsRunning() && !downloaded->IsRunning(); });
    EXPECT_EQ(Store().GetInt(GEMS, 0), 30);
    // The two downloads are in flight together, so an answer handed to the wrong request would
    // show either here or in the gems.
    EXPECT_EQ(downloaded->Value(), (Bytes{1, 2, 3}));
}

TEST_F(CloudTest, AnswersAfterASignOutFindNothingToWriteInto) {
    SignIn();
    Service().SetLatency(0.5f);
    Store().SetInt(GEMS, 5);
    Store().Save();
    // No frame runs between Save() and this call, so the upload is still unanswered when the
    // account is left, and its answer arrives after the sign-out.
    GooglePlayService::Disconnect();
    const auto task = GooglePlayService::Connect();
    RunUntil([&] { return !task->IsRunning(); });
    // The default of -1 tells a missing value from a stored number.
    EXPECT_EQ(Store().GetInt(GEMS, -1), 5) << "the values of the account, not a stale answer";
    EXPECT_FALSE(Store().IsSyncing());
}

TEST(CloudSaveGame, DescriptionsReadBackWhateverTheTitleHolds) {
    const auto timestamp = *DateTime::FromCalendar(2026, 5, 4, 13, 2, 1);
    // The caret separates the fields of a description, so a title such as "Lake ^ camp^1^x" looks
    // like further fields unless it is written in a form that can be told apart. An empty title
    // reads back as "No Title".
    for (const std::string title : {"By the lake", "Lake ^ camp^1^x", "^", ""}) {
        CloudSaveGame written;
        written.SetTitle(title);
        written.SetVersion(1);
        written.SetTimestamp(timestamp);
        written.SetType(SaveGameType::QuickSave);
        CloudSaveGame read;
        CloudSaveGame::ParseDescription(CloudSaveGame::GenerateDescription(written), read);
        EXPECT_EQ(read.Title(), title.empty() ? "No Title" : title);
        EXPECT_EQ(read.Version(), 1) << title;
        EXPECT_EQ(read.Timestamp(), timestamp) << title;
        EXPECT_EQ(read.Type(), SaveGameType::QuickSave) << title;
    }
    // A description without separators is taken whole as the title, and the version stays 0.
    CloudSaveGame values;
    CloudSaveGame::ParseDescription("Cloud Storage", values);
    EXPECT_EQ(values.Title(), "Cloud Storage");
    EXPECT_EQ(values.Version(), 0);
}

TEST_F(CloudTest, OnlyIdsTheGameMakesReachTheListOrAPath) {
    SignIn();
    CloudSaveGameManager& saves = *GooglePlayService::SaveGameManager();
    auto stranger = std::make_shared<CloudSaveGame>();
    stranger->SetUniqueID("../../profiles/x");
    EXPECT_EQ(saves.AddSaveGame(stranger, {}), nullptr);
    EXPECT_EQ(saves.LoadSaveGame(stranger), nullptr) << "a download of a foreign id went to the service";
    // Null means that no task was made. The empty queue confirms that the foreign id was turned
    // away before a request was sent.
    EXPECT_EQ(Service().PendingCount(), 0);
    bool committed = false;
    // Goes straight to the service, past the manager's own check, with a well-formed description,
    // so that only the id can keep this snapshot out of the list.
    Service().Commit("not-an-id-of-ours", "t^1^2026-01-01 00:00:00^ManualSave", {}, {},
                     [&](SnapshotStatus) { committed = true; });
    RunUntil([&] { return committed; });
    const auto listed = saves.Load();
    RunUntil([&] { return !listed->IsRunning(); });
    // Listing still succeeds: the foreign entry is skipped and doesn't fail the whole load.
    EXPECT_TRUE(listed->Value());
    EXPECT_EQ(saves.SaveGameCount(), 0);
}

}
