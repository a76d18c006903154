/*
 * Saves and loads through the menus as a player would and compares the lists with the save manager
 * and with the files on disk. OpenMenu goes by way of the pause menu, Select picks an entry, and
 * Name replaces the text of the field that has the keyboard. Entry throws where no line matches,
 * which the tests use to prove that a save is not listed.
 */
#include "HeroScreenTest.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLayout.h"
#include "game/ui/menus/UISaveGameEntry.h"
#include "game/world/saving/SaveGameManager.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

/// The save and load menus, reached from the pause menu.
class SaveMenuTest : public HeroScreenTest {
protected:
    // The profile has to be there before a test writes its first save.
    SaveMenuTest() { SaveSystem::GetSaveGameManager()->CreateDefaultCharacterProfile(); }

    static SaveGameManager& Saves() { return *SaveSystem::GetSaveGameManager(); }

    void OpenMenu(std::string_view button) {
        TapKey("Escape");
        Click(button);
    }
    /// The entry of the list whose line begins so.
    static const Text& Entry(std::string_view start) {
        // A title may also stand elsewhere on the screen, so only texts directly beneath a
        // UISaveGameEntry count.
        for (const UI::ShownGraphic& shown : UI::ShownGraphics())
            if (const auto* text = dynamic_cast<const Text*>(shown.graphic);
                text && text->Owner().Parent()->GetComponent<UISaveGameEntry>() && text->GetText().starts_with(start))
                return *text;
        throw std::runtime_error("no entry begins with " + std::string(start));
    }
    void Select(std::string_view start) {
        Tap(CenterOf(Entry(start).Owner()));
        Tick();
    }
    void Name(std::string name) {
        // More presses than the 40 characters the field can hold, so it is empty afterwards
        // whatever it contained.
        for (int key = 0; key < 45; ++key) TapKey("Backspace");
        Devices::Text(std::move(name));
        Tick();
    }
    static bool CanAccept() { return Shown("Accept").GetComponent<Button>()->IsInteractable(); }
};

TEST_F(SaveMenuTest, NameIsNeededAndShownAsItWasTyped) {
    OpenMenu("Save Game");
    Select("New Save");
    Click("Save");
    EXPECT_FALSE(CanAccept());
    // The button is disabled while the name is empty, so this click must leave the question open.
    Click("Accept");
    EXPECT_TRUE(Shows("Name this save"));
    // The click on Accept went beside the field, so it needs the keyboard back before anything is
    // typed.
    Click("Save Name");

    // The field takes 40 characters of what is typed, the widest letters included.
    const std::string markup = "<color=#f00>Ωмега</color> ";
    Name(markup + std::string(60, 'W'));
    EXPECT_TRUE(CanAccept());
    Click("Accept");
    ASSERT_EQ(Saves().SaveGameCount(), 1);
    // The markup takes 12 + 5 + 8 + 1 = 26 characters, which leaves 14 of the 40 for the W. The
    // limit counts characters, not bytes: the five Greek and Cyrillic letters take two bytes each
    // in UTF-8.
    EXPECT_EQ(Saves().GetSaveGame(0)->Title(), markup + std::string(14, 'W'));
    // The new entry has to be laid out before its typeset line can be read.
    UI::ForceLayout();
    const TextLayout& line = Entry(markup).Typeset();
    EXPECT_TRUE(line.Shown().starts_with(markup)) << "markup is text";
    EXPECT_FALSE(line.IsCut());
    EXPECT_FALSE(Shows("Name this save"));
}

// Enter accepts the name, also once the field has let go of the keyboard (after Escape or a click beside it).
TEST_F(SaveMenuTest, EnterAcceptsTheNameWithOrWithoutTheField) {
    OpenMenu("Save Game");
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "the field let go" : "the field has the keyboard");
        Select("New Save");
        Click("Save");
        Name(letGo ? "Ford" : "Mill");
        // A tap beside the field takes the keyboard from it.
        if (letGo) Tap(CenterOf(Shown("Save Name")) + Engine::Vec2(0.0f, 60.0f));
        // Makes sure that the two rounds really differ before Enter is tried.
        EXPECT_EQ(Shown("Save Name").GetComponent<InputField>()->IsFocused(), !letGo);
        EXPECT_TRUE(Shows("Name this save"));
        TapKey("Return");
        EXPECT_FALSE(Shows("Name this save"));
    }
    EXPECT_EQ(Saves().SaveGameCount(), 2);
    EXPECT_TRUE(Shows("Save Your Game")) << "the key that accepted the name closes nothing else";
}

TEST_F(SaveMenuTest, DecliningEitherQuestionWritesNothing) {
    SaveSystem::SaveGame("Mill");
    // Comparing the bytes also catches a file that was written again under the same title.
    const Bytes written = ReadFile(Saves().GetSaveGame(0)->SavePath());
    OpenMenu("Save Game");
    Select("Mill");
    Click("Save");
    Click("No");
    EXPECT_FALSE(Shows("Name this save"));

    Click("Save");
    Click("Yes");
    // Overwriting offers the old name, so that accepting at once would keep it.
    EXPECT_EQ(Shown("Save Name").GetComponent<InputField>()->GetText(), "Mill");
    Click("Cancel");
    EXPECT_EQ(ReadFile(Saves().GetSaveGame(0)->SavePath()), written);
    EXPECT_TRUE(Entry("Mill").GetText().starts_with("Mill - "));
}

TEST_F(SaveMenuTest, FailedOverwriteListsTheSaveAsItWas) {
    SaveSystem::SaveGame("Good");
    const auto save = Saves().GetSaveGame(0);
    const std::string line = fmt::format("Good - {}", save->Timestamp().Format(UISaveGameEntry::DATE_TIME_FORMAT));
    // More than a second of play passes, so a play time taken over by the failed save would show
    // as a different text.
    RunFor(1.5f);
    // Saves are written to this temporary path first. A folder of that name makes the write fail
    // before the old file is touched.
    CreateFolder(save->SavePath() + ".tmp");
    ExpectError(save->SavePath() + ".tmp");
    ExpectError("Could not serialize SaveState at path: " + save->SavePath());
    ExpectError("Could not save the game as \"Bad\"");

    OpenMenu("Save Game");
    Select("Good");
    const std::string played = TextOf("Time Played");
    Click("Save");
    Click("Yes");
    Name("Bad");
    Click("Accept");
    Click("OK");  // of the message that the game was not saved
    EXPECT_EQ(Entry("Good").GetText(), line);
    EXPECT_THROW(Entry("Bad"), std::runtime_error);
    // Selected again, so that the details are read anew from the save.
    Select("Good");
    EXPECT_EQ(TextOf("Time Played"), played);
}

TEST_F(SaveMenuTest, ListsShowTheirKindsOfSaveWithThePlayTimeOfTheSelected) {
    SaveSystem::QuickSave();
    SaveSystem::SaveGame("By hand");
    SaveSystem::AutoSave();
    const std::pair<const char*, float> playTimes[] = {{"Quicksave", 3725.0f}, {"By hand", 90061.0f}};
    for (const auto& [title, seconds] : playTimes)
        for (int index = 0; index < Saves().SaveGameCount(); ++index)
            if (Saves().GetSaveGame(index)->Title() == title) Saves().GetSaveGame(index)->SetTimePlayed(seconds);

    OpenMenu("Load Game");
    Select("Quicksave");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, written without leading zeros.
    EXPECT_EQ(TextOf("Time Played"), "Time Played: 1:2:5");
    Select("By hand");
    // 90061 = 86400 + 3600 + 60 + 1, so one day is left out of the text.
    EXPECT_EQ(TextOf("Time Played"), "Time Played: 1:1:1") << "whole days are dropped";
    EXPECT_NO_THROW(Entry("Autosave"));
    Click("Close");

    // Closing the load menu has led back to the pause menu, so no Escape is needed here.
    Click("Save Game");
    EXPECT_NO_THROW(Entry("By hand"));
    EXPECT_THROW(Entry("Quicksave"), std::runtime_error);
    EXPECT_THROW(Entry("Autosave"), std::runtime_error);
}

}
}
