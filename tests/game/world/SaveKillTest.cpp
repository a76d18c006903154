#include "engine/storage/Files.h"
#include "game/world/saving/DataSerializer.h"
#include "game/world/saving/SaveGameManager.h"
#include "game/world/saving/SaveState.h"
#include "support/EngineTest.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

using namespace Velmorian;
using enum SaveGameType;

namespace {

constexpr int KILLS = 40;
constexpr auto LONGEST_TEST = std::chrono::seconds(30);
constexpr int QUICK_SAVES_KEPT = 2;

/// A save as the game would write it: the file, then its picture, then the trim of old quick saves.
void SaveLikeTheGame(SaveGameManager& saves, const SaveGameManager::Header& header, SaveState& state) {
    if (!saves.SaveGame(header, state)) _exit(2);
    SaveSystemUtils::SaveScreenshot(header->ScreenshotPath(), Bytes(20'000, 0x89));
    saves.TrimNumberOfSaveGames(QuickSave, QUICK_SAVES_KEPT, header);
}

/// Saves for ever in a child process, and reports each manual save, once it is whole, on the pipe.
[[noreturn]] void SaveUntilKilled(int report, int round) {
    SaveGameManager saves(SaveLocation::PersistentDataPath);
    saves.ScanForCharacterProfiles();
    saves.ChangeCharacterProfile(0);
    SaveState state;
    // Large enough that a kill often lands inside a write.
    state.dialogueSystemData = Bytes(200'000, std::uint8_t(round));
    for (int i = 0;; ++i) {
        // Every third save writes over an earlier one, as the save menu does.
        const auto earlier = i % 3 == 2 ? saves.GetNewestSaveGame(ManualSave) : nullptr;
        const auto header =
            earlier ? earlier : SaveGame::Create(saves.CurrentProfile().get(), "Save", i % 2 ? ManualSave : QuickSave);
        header->SetTimestamp(DateTime(std::int64_t(round) * 1000 + i));
        SaveLikeTheGame(saves, header, state);
        if (header->Type() != ManualSave) continue;
        const std::string line = header->SavePath() + "\n";
        if (write(report, line.data(), line.size()) != ssize_t(line.size())) _exit(3);
    }
}

/// The lines written to the pipe until its writer died.
std::vector<std::string> ReadLines(int descriptor) {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(count));
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

class SaveKillTest : public GameTest {};

}

// Every file operation of a save is all or nothing, so a kill at any moment loses at most the save being written, and
// the next scan clears away what the kill left half done.
TEST_F(SaveKillTest, KillsDuringSavesLoseNoEarlierSaveAndLeaveNothingBehind) {
    SaveGameManager(SaveLocation::PersistentDataPath).CreateDefaultCharacterProfile();
    std::mt19937 random(5);
    std::vector<std::string> finished;
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_TEST;
    int kills = 0;
    for (; kills < KILLS && std::chrono::steady_clock::now() < deadline; ++kills) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            SaveUntilKilled(ends[1], kills);
        }
        close(ends[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(2'000, 60'000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself with " << WEXITSTATUS(status);
        for (std::string& path : ReadLines(ends[0])) finished.push_back(std::move(path));
        close(ends[0]);

        SaveGameManager saves(SaveLocation::PersistentDataPath);
        saves.ScanForCharacterProfiles();
        ASSERT_EQ(saves.CharacterProfileCount(), 1);
        saves.ChangeCharacterProfile(0);
        const std::string folder = saves.CurrentProfile()->Path();
        EXPECT_EQ(ListFiles(folder, ".tmp"), std::vector<std::string>()) << kills;
        for (const std::string& picture : ListFiles(folder, ".png"))
            EXPECT_TRUE(FileExists(ChangeExtension(picture, "sav"))) << picture;
        for (const std::string& path : finished) {
            const auto saveGame = saves.GetSaveGameByPath(path);
            ASSERT_TRUE(saveGame) << path << " is lost after kill " << kills;
            EXPECT_TRUE(DataSerializer::Load(*saveGame)) << path;
        }
    }
    EXPECT_GE(kills, 10);
    EXPECT_FALSE(finished.empty());
}
