/*
 * Runs a save manager against real files in the persistent data folder and checks what is left
 * there after trimming, scanning, recovering and deleting. The fixture creates a default profile,
 * Save writes a small save with a chosen day into it, and TitlesOnDisk rescans the folder and
 * joins the titles it finds. Comparing that string checks both which saves survive and their
 * order, newest first. Damage is done by writing files straight into the folders, past the
 * manager.
 */
#include "game/world/saving/SaveGameManager.h"

#include "engine/storage/Files.h"
#include "game/world/saving/SaveState.h"
#include "support/EngineTest.h"

using namespace Velmorian;
using enum SaveGameType;

namespace {

class SaveGameManagerTest : public GameTest {
protected:
    // The member m_saves is declared further down but is constructed before this body runs.
    SaveGameManagerTest() { m_saves.CreateDefaultCharacterProfile(); }

    // The day is given by the test and not taken from the clock, so saves made within the same
    // moment still have a definite order. The returned header is what the trim accepts as the save
    // to keep.
    SaveGameManager::Header Save(std::string title, SaveGameType type, int day) {
        const auto header = SaveGame::Create(m_saves.CurrentProfile().get(), std::move(title), type);
        header->SetTimestamp(*DateTime::FromCalendar(2026, 1, day));
        SaveState state;
        EXPECT_TRUE(m_saves.SaveGame(header, state));
        return header;
    }

    /// As the next run would find them.
    std::string TitlesOnDisk() {
        // The scan changes the folder as well as reading it: leftovers of broken writes are
        // removed. A test that plants such files sees them go here.
        m_saves.ScanForSaveGames();
        std::string titles;
        for (int i = 0; i < m_saves.SaveGameCount(); ++i) titles += m_saves.GetSaveGame(i)->Title() + " ";
        return titles;
    }

    SaveGameManager m_saves{SaveLocation::PersistentDataPath};
};

TEST_F(SaveGameManagerTest, TrimsOnlyTheOldestOfOneType) {
    const auto oldest = Save("a1", AutoSave, 1);
    // A picture is planted beside the save that will be trimmed, so that there is one whose
    // removal can be checked.
    WriteFile(oldest->ScreenshotPath(), AsBytes("png"));
    Save("quick", QuickSave, 2);
    Save("a3", AutoSave, 3);
    Save("manual", ManualSave, 4);
    Save("a5", AutoSave, 5);

    // Of the automatic saves from days 1, 3 and 5, the limit of 2 drops day 1. The quick save from
    // day 2 is older than a3 but of another type, so it stays.
    m_saves.TrimNumberOfSaveGames(AutoSave, 2);
    EXPECT_EQ(TitlesOnDisk(), "a5 manual a3 quick ");
    EXPECT_FALSE(FileExists(oldest->ScreenshotPath()));
    EXPECT_EQ(m_saves.GetNewestSaveGame(QuickSave)->Title(), "quick");
}

TEST_F(SaveGameManagerTest, TheSaveJustWrittenSurvivesAClockThatWentBack) {
    Save("q10", QuickSave, 10);
    Save("q11", QuickSave, 11);
    // The argument is written before the trim starts. By date, day 9 is the oldest of the three
    // and would go; passed as the save to keep, it stays and q10 goes in its place.
    m_saves.TrimNumberOfSaveGames(QuickSave, 2, Save("fresh", QuickSave, 9));
    EXPECT_EQ(TitlesOnDisk(), "q11 fresh ");
}

TEST_F(SaveGameManagerTest, ADamagedSaveIsLeftAloneAndHidesNoOther) {
    // The title looks like a path out of the folder. It must come back unchanged, with its file
    // still found in the profile's folder.
    Save("../../good", ManualSave, 1);
    const std::string damaged = m_saves.CurrentProfile()->Path() + "/AAA.sav";
    WriteFile(damaged, AsBytes("not a save"));

    ExpectError("AAA.sav");
    EXPECT_EQ(TitlesOnDisk(), "../../good ");
    EXPECT_TRUE(FileExists(damaged));
}

TEST_F(SaveGameManagerTest, ScanningRemovesWhatACutShortWriteOrDeleteLeftAndCountsWhatDoesNotRead) {
    const auto kept = Save("kept", ManualSave, 1);
    const std::string folder = m_saves.CurrentProfile()->Path();
    WriteFile(kept->ScreenshotPath(), AsBytes("picture"));
    // One unfinished save, one unfinished description, and a picture that has no save beside it.
    for (const char* leftover : {"/QuickSave_1.sav.tmp", "/CharacterProfile.xml.tmp", "/AutoSave_2.png"})
        WriteFile(folder + leftover, AsBytes("left over"));
    WriteFile(folder + "/AutoSave_3.sav", AsBytes("not a save"));
    ExpectError("AutoSave_3.sav");

    EXPECT_EQ(TitlesOnDisk(), "kept ");
    EXPECT_EQ(ListFiles(folder, ".tmp"), std::vector<std::string>());
    EXPECT_EQ(ListFiles(folder, ".png"), std::vector{kept->ScreenshotPath()});
    // The two saves counted are "kept" and AutoSave_3.sav; the temporary files do not count.
    EXPECT_TRUE(WasLogged("1 of the 2 saves in " + folder + " could not be read"));
}

TEST_F(SaveGameManagerTest, AProfileWithALostDescriptionIsRecoveredWhenItsFolderIsOursAndHoldsSaves) {
    Save("kept", ManualSave, 1);
    const std::string folder = m_saves.CurrentProfile()->Path();
    // The ID is copied because the scans below build the list of profiles anew.
    const std::string uniqueID = m_saves.CurrentProfile()->UniqueID();
    const std::string root = SaveSystemUtils::GetSaveFolder(SaveLocation::PersistentDataPath);
    // Neither a folder that the game did not name, nor one without saves, is taken for a profile.
    for (const char* other : {"/notes", "/0123456789abcdef0123456789abcdef"}) CreateFolder(root + other);
    // This folder holds a readable save, so its name alone must rule it out. The other one has a
    // fitting name of 32 hexadecimal digits but no save.
    WriteFile(root + "/notes/QuickSave_1.sav", ReadFile(m_saves.GetSaveGame(0)->SavePath()));

    for (const char* damage : {"<CharacterProfile><Title>", ""}) {
        SCOPED_TRACE(damage);
        WriteFile(folder + "/CharacterProfile.xml", AsBytes(damage));
        // One round leaves a description that breaks off, the other none at all.
        if (!*damage) RemoveFile(folder + "/CharacterProfile.xml");
        m_saves.ScanForCharacterProfiles();
        ASSERT_EQ(m_saves.CharacterProfileCount(), 1);
        EXPECT_EQ(m_saves.GetCharacterProfile(0)->UniqueID(), uniqueID);
        // TitlesOnDisk scans the current profile, so the recovered one has to be chosen first.
        m_saves.ChangeCharacterProfile(0);
        EXPECT_EQ(TitlesOnDisk(), "kept ");
        EXPECT_TRUE(WasLogged("Recovered the profile in " + folder));
        EXPECT_TRUE(AsText(ReadFile(folder + "/CharacterProfile.xml")).find(uniqueID) != std::string_view::npos)
            << "its description is written again";
    }
}

TEST_F(SaveGameManagerTest, ProfilesAreFoundAndDeletedByTheirFolder) {
    const std::string root = SaveSystemUtils::GetSaveFolder(SaveLocation::PersistentDataPath);
    const auto describe = [&](const std::string& folder, const std::string& fields) {
        CreateFolder(root + "/" + folder);
        WriteFile(root + "/" + folder + "/CharacterProfile.xml",
                  AsBytes("<CharacterProfile>" + fields + "</CharacterProfile>"));
    };
    describe("untitled", "<Title/><UniqueID>1</UniqueID>");
    describe("broken", "<Title>");
    // The ID differs from the folder's name. A delete that built its path from the ID would reach
    // the parent of the save folder.
    describe("sly", "<Title>Sly</Title><UniqueID>..</UniqueID><CreationDate>soon</CreationDate>");
    Save("kept", ManualSave, 1);

    m_saves.ScanForCharacterProfiles();
    m_saves.SortCharacterProfilesByDate();
    // Sly and the fixture's default profile. The folders without a title or with broken XML are
    // not listed.
    ASSERT_EQ(m_saves.CharacterProfileCount(), 2);
    EXPECT_EQ(m_saves.GetCharacterProfile(0)->Title(), "Sly") << "an unreadable date counts as now";
    // No default profile is made while others exist.
    EXPECT_EQ(m_saves.CreateDefaultCharacterProfile(), nullptr);

    EXPECT_TRUE(m_saves.DeleteCharacterProfile(0));
    EXPECT_FALSE(FileExists(root + "/sly/CharacterProfile.xml"));
    // With Sly gone, the default profile has moved up to index 0.
    m_saves.ChangeCharacterProfile(0);
    EXPECT_EQ(TitlesOnDisk(), "kept ");
}

}
