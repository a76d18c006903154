/*
 * Checks how settings travel between the options menu's controls, the store in memory and the
 * settings file. The first fixture opens the menu with no file present, clicks its buttons by name
 * and compares the store or the file with a table of expected values. The second writes a file
 * before any SaveSystem exists, so that the values are seen as the loading leaves them, and then
 * compares the sliders' ends with the same ranges.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ui/framework/MenuStateMachine.h"
#include "game/world/saving/DataSerializer.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/saving/SaveSystemUtils.h"
#include "support/EngineTest.h"
#include "support/Pointing.h"

using namespace Velmorian;

namespace {

/// The options menu alone, opened on a first launch.
class OptionsMenuTest : public Pointing<GameTest> {
protected:
    OptionsMenuTest() {
        // The SaveSystem comes before the menu, because opening the menu stores settings in the
        // state that SaveSystem::GlobalState() gives out.
        Spawn(R"(return object "Saves" { SaveSystem {} })");
        m_menus = Spawn(R"(local ui = require "lib/ui"
            return ui.menus { start = "UIOptionsMenu", require "lib/ui/options_menu" })");
        Tick();
    }

    // Taps the middle of the named object, so the click takes the way of a real pointer. The name
    // must exist under the menus, since the search result is dereferenced.
    void Click(std::string_view name) { Tap(CenterOf(*m_menus->FindDescendant(name))); }
    // Brings the menu back after a click on Close; the tick lets the pushed state take effect
    // before a test looks at the controls.
    void Reopen() {
        m_menus->GetComponent<MenuStateMachine>()->PushState("UIOptionsMenu");
        Tick();
    }
    bool IsOn(std::string_view toggle) { return m_menus->FindDescendant(toggle)->GetComponent<Toggle>()->IsOn(); }

    static DataStorage& Store() { return *SaveSystem::GlobalState(); }
    // Reads the file from disk on each call and is empty as long as there is none, so it shows
    // what was really written and not what the store holds.
    static std::optional<DataStorage> File() {
        return DataSerializer::Load(SaveSystemUtils::GetUserSettingsPath(SaveLocation::PersistentDataPath));
    }

    /// The values of a first launch, and of the defaults where they differ.
    struct Expected {
        std::string_view key;
        DataStorage::Value first;
        DataStorage::Value reverted;
    };
    // The slider's middle and its first tenth, on a range of 150 to 800: 475 and 215.
    static constexpr float VIEW_DISTANCE = 150.0f + 0.5f * 650.0f, REVERTED_VIEW_DISTANCE = 150.0f + 0.1f * 650.0f;
    const std::vector<Expected> expected = {
        {SaveKeys::VIEW_DISTANCE, VIEW_DISTANCE, REVERTED_VIEW_DISTANCE},
        {SaveKeys::LOOK_SENSITIVITY, 3.0f, 3.0f},
        {SaveKeys::MUSIC_VOLUME, 0.5f, 0.5f},
        {SaveKeys::SFX_VOLUME, 0.5f, 0.5f},
        {SaveKeys::DIFFICULTY, 1, 1},
        {SaveKeys::AUTO_AIM, true, true},
        {SaveKeys::INVERT_Y, false, false},
        {SaveKeys::SSAO, false, false},
        {SaveKeys::ANTIALIASING, false, false},
        {SaveKeys::VIGNETTING, false, false},
        {SaveKeys::BLOOM, false, false},
        {SaveKeys::FX_PRO, true, false},
        {SaveKeys::FX_PRO_HALF_RESOLUTION, false, true},
        {SaveKeys::DYNAMIC_FOG, false, false},
    };

    // The column is a pointer to a member of Expected, so one loop serves both &Expected::first
    // and &Expected::reverted.
    void ExpectValues(const DataStorage& storage, DataStorage::Value Expected::*column) const {
        for (const Expected& setting : expected) {
            SCOPED_TRACE(setting.key);
            // Without this check a missing key could pass: Get() would return the fallback, and a
            // fallback of false equals an expected false.
            ASSERT_TRUE(storage.Has(setting.key));
            // The visit asks for the setting in the very type the table holds, so difficulty is
            // read as an int and the volumes as floats.
            std::visit([&](auto value) { EXPECT_EQ(storage.Get(setting.key, decltype(value){}), value); },
                       setting.*column);
        }
    }

private:
    Ref<GameObject> m_menus;
};

TEST_F(OptionsMenuTest, FirstOpeningStoresEverySettingAndClosingWritesTheFile) {
    ExpectValues(Store(), &Expected::first);
    // Opening the menu fills only the store; the file comes with Close.
    EXPECT_FALSE(File());
    Click("Close");
    ASSERT_TRUE(File());
    ExpectValues(*File(), &Expected::first);
}

TEST_F(OptionsMenuTest, DefaultsMoveOnlyTheControlsUntilApplied) {
    Click("Defaults");
    EXPECT_FALSE(IsOn("Rich Colour"));
    EXPECT_TRUE(IsOn("Half Resolution"));
    // Close without Apply drops what Defaults did to the controls, so the file still has the first
    // values, for instance a view distance of 475 and not 215.
    Click("Close");
    ExpectValues(*File(), &Expected::first);

    Reopen();
    EXPECT_TRUE(IsOn("Rich Colour")) << "the controls come from the store";
    Click("Defaults");
    Click("Apply");
    ExpectValues(*File(), &Expected::reverted);
}

/// A settings file that no options menu wrote.
class SettingsFileTest : public Pointing<GameTest> {};

TEST_F(SettingsFileTest, ValuesNoControlCouldSetAreHeldToTheRangesOfTheOptionsMenu) {
    DataStorage file;
    file.Set(SaveKeys::VIEW_DISTANCE, 0.0f);
    file.Set(SaveKeys::CAMERA_FOV, 179.0f);
    file.Set(SaveKeys::LOOK_SENSITIVITY, 3e38f);
    file.Set(SaveKeys::MUSIC_VOLUME, -1.0f);
    file.Set(SaveKeys::SFX_VOLUME, 0.25f);
    file.Set(SaveKeys::DIFFICULTY, -4);
    // The file has to be in place before the SaveSystem is spawned, or there would be nothing for
    // it to load.
    ASSERT_TRUE(DataSerializer::Save(SaveSystemUtils::GetUserSettingsPath(SaveLocation::PersistentDataPath), file));
    Spawn(R"(return object "Saves" { SaveSystem {} })");
    const DataStorage& store = *SaveSystem::GlobalState();
    // Each fallback differs from the expected value, so a key lost on the way would fail here.
    // Values outside a range end at its nearer end, such as 179 at 110 and -4 at 0, while 0.25
    // lies within and stays.
    EXPECT_EQ(store.Get(SaveKeys::VIEW_DISTANCE, 0.0f), 150.0f);
    EXPECT_EQ(store.Get(SaveKeys::CAMERA_FOV, 0.0f), 110.0f);
    EXPECT_EQ(store.Get(SaveKeys::LOOK_SENSITIVITY, 0.0f), 5.5f);
    EXPECT_EQ(store.Get(SaveKeys::MUSIC_VOLUME, 1.0f), 0.0f);
    EXPECT_EQ(store.Get(SaveKeys::SFX_VOLUME, 0.0f), 0.25f);
    EXPECT_EQ(store.Get(SaveKeys::DIFFICULTY, 9), 0);

    GameObject& menus = Spawn(R"(local ui = require "lib/ui"
        return ui.menus { start = "UIOptionsMenu", require "lib/ui/options_menu" })");
    Tick();
    for (const SaveKeys::Range& range : SaveKeys::RANGES) {
        const GameObject* control = menus.FindDescendant(range.key);
        if (!control) continue;  // the field of view has none
        SCOPED_TRACE(range.key);
        // A control is found by its setting's key, and one that has a range must carry a Slider.
        const Slider& slider = *control->GetComponent<Slider>();
        EXPECT_EQ(slider.MinValue(), range.least);
        EXPECT_EQ(slider.MaxValue(), range.most);
    }
}

}
