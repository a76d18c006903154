/*
 * Works the controls as a player would: each test shows a small tree from script text, finds its
 * nodes by name, taps, drags or types through the helpers of UITest, and then reads the controls'
 * values and the events they raised. Listeners count or collect those events, so a report too many
 * fails a test as surely as a missing one. Where a change needs a frame to take effect, the test
 * ticks before it looks.
 */
#include "UITest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public UITest {
protected:
    void CountClicksOf(std::string_view button) {
        Get<Button>(button).Clicked.Add(nullptr, [this] { ++clicks; });
    }
    void TypeText(std::string text) {
        // A frame has to run before the field's text can be checked.
        Devices::Text(std::move(text));
        Tick();
    }

    int clicks = 0;
};

TEST_F(ControlsTest, ButtonObeysItsFlagAndItsGroups) {
    // The outer group locks everything below it, but the inner one ignores its parents, so "Free"
    // stays usable.
    Show(R"(ui.node "Outer" { CanvasGroup { interactable = false }, ui.button "Locked" { y = 100 },
                ui.node { CanvasGroup { ignoreParentGroups = true }, ui.button "Free" {} } })");
    CountClicksOf("Locked");
    CountClicksOf("Free");
    Tap(At("Locked"));
    EXPECT_EQ(clicks, 0);
    Tap(At("Free"));
    EXPECT_EQ(clicks, 1);

    // Pressed on the button but released in the corner, which is no click. The count of 1 below
    // covers this and the tap on the disabled button.
    Drag(At("Free"), {0, 0});
    Get<Button>("Free").SetInteractable(false);
    Tap(At("Free"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ShortcutIgnoresThePressThatShowedTheButton) {
    Show(R"(ui.button "Back" { shortcut = "Escape", active = false })");
    CountClicksOf("Back");
    // Shows the button during the very press that is also its shortcut. That press must not click
    // it; the next one must.
    GetRuntime().On(Phase::Input, [this] {
        if (Input::KeyPressed("Escape")) Node("Back").SetActive(true);
    });
    TapKey("Escape");
    EXPECT_EQ(clicks, 0);
    TapKey("Escape");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, SliderReportsOnlyRealChangesAlsoWhileHidden) {
    Show(R"(ui.slider "Slider" { width = 428, min = 0, max = 10, whole = true })");
    auto& slider = Get<Slider>("Slider");
    std::vector<float> values;
    slider.ValueChanged.Add(nullptr, [&](float value) { values.push_back(value); });

    // The press in the middle gives 5, and the drag far past the right end stops at 10.
    Drag(At("Slider"), At("Slider") + Vec2(800.0f, 100.0f));
    Node("Slider").SetActive(false);
    // 10.2 is held to 10, which is no change and so not reported. The new maximum then pulls the
    // value to 4, and 1.6 rounds to 2, both reported although the slider is hidden.
    slider.SetValue(10.2f);
    slider.SetMaxValue(4.0f);
    slider.SetValue(1.6f);
    EXPECT_THAT(values, ElementsAre(5, 10, 4, 2));
}

TEST_F(ControlsTest, ToggleShowsItsState) {
    Show(R"(ui.toggle "Toggle" { on = true })");
    Get<Toggle>("Toggle").ValueChanged.Add(nullptr, [this] { ++clicks; });
    // It is on already, so this reports nothing; the one count comes from the tap.
    Get<Toggle>("Toggle").SetOn(true);
    Tap(At("Toggle"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Node("Checkmark").IsActive());
}

TEST_F(ControlsTest, DropdownPicksARowAndFolds) {
    Show(R"(ui.dropdown "Kind" { width = 200, options = { "One", "Two", "Three" } })");
    Tap(At("Kind"));
    Tap(CenterOf(*Node("Options").Children().back()));
    EXPECT_EQ(Get<Dropdown>("Kind").GetValue(), 2);
    EXPECT_FALSE(Node("Options").IsActive());

    Tap(At("Kind"));
    // A tap outside folds the list without picking anything.
    Tap({1, 1});
    EXPECT_FALSE(Node("Options").IsActive());

    Get<Dropdown>("Kind").SetOptions({"Only"});
    EXPECT_EQ(Get<Text>("Label").GetText(), "Only");
}

TEST_F(ControlsTest, FieldEditsWholeCharactersUpToItsLimit) {
    Show(R"(ui.field "Name" { width = 300, limit = 4 })");
    auto& field = Get<InputField>("Name");
    Tap(At("Name"));
    // The tab is dropped, "ж" counts as one character despite its two bytes, and "d" is over the
    // limit of four.
    TypeText("a\tжbcd");
    EXPECT_EQ(field.GetText(), "aжbc");
    TapKey("Left");
    TapKey("Left");
    // Two steps left put the caret after "ж", so the whole letter goes and "€" takes its place.
    TapKey("Backspace");
    TypeText("€");
    EXPECT_EQ(field.GetText(), "a€bc");
    EXPECT_FALSE(Node("Placeholder").IsActive());
}

TEST_F(ControlsTest, FieldKeepsItsKeysFromTheGameAndEndsItsEditOnce) {
    Show(R"(ui.field "Name" { width = 300 })");
    auto& field = Get<InputField>("Name");
    int ends = 0;
    field.EditEnded.Add(nullptr, [&] { ++ends; });
    // Looks late in each frame for actions that the typed "I" or an ending key might have set off
    // in the game.
    GetRuntime().On(Phase::Late, [this] { clicks += Input::Pressed("Inventory") || Input::Pressed("PauseMenu"); });

    // The ending that hides the field stands last, since nothing shows it again and a later tap
    // would miss it.
    const std::function<void()> endings[] = {[&] { TapKey("Return"); }, [&] { TapKey("Escape"); },
                                             [&] {
                                                 Tap({1, 1});
                                             },
                                             [&] { Node("Name").SetActive(false); }};
    for (const auto& end : endings) {
        Tap(At("Name"));
        TapKey("I");
        end();
        Tick();
        // Reads the count and clears it for the next ending.
        EXPECT_EQ(std::exchange(ends, 0), 1);
        EXPECT_FALSE(Input::IsTextEntry());
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, LongTextSlidesToKeepTheCaretInTheField) {
    Show(R"(ui.field "Name" { width = 200, focus = true })");
    // Far wider than the field, with the caret at its end.
    TypeText(std::string(80, 'W'));
    EXPECT_TRUE(Get<RectTransform>("Text Area").ScreenRect().Contains(At("Caret")));
}

TEST_F(ControlsTest, ListScrollsInsteadOfClickingAndReachesBothEnds) {
    Show(R"(ui.list "List" { size = 200, bare = true, spacing = 0, with = IncrementScrollViewPosition {},
                ui.button "First" {}, ui.node "Rest" { height = 540 } })");
    auto& list = Get<ScrollRect>("List");
    CountClicksOf("First");
    EXPECT_EQ(list.VerticalPosition(), 1.0f);

    Down(At("First"));
    // The content is 600 high in a view of 200, so 400 can scroll, and a drag of 100 gives 1 -
    // 100/400 = 0.75.
    Move(At("First") + Vec2(0.0f, 100.0f));
    EXPECT_NEAR(list.VerticalPosition(), 0.75f, 1e-3f);
    Up(At("First"));
    EXPECT_EQ(clicks, 0);

    list.SetVertical(false);
    // Positions from code still count with vertical scrolling off, and are held to the range from
    // 0 to 1.
    list.SetVerticalPosition(-0.1f);
    EXPECT_EQ(list.VerticalPosition(), 0.0f);
    Node("List").SendMessage("ScrollUp");
    EXPECT_EQ(list.VerticalPosition(), 1.0f);

    Node("Content").SetLocalScale(Vec3(2.0f));
    Tick();
    // At double scale the view shows 200 of 1200.
    EXPECT_NEAR(list.VerticalScrollbar()->Size(), 1.0f / 6.0f, 1e-4f);

    // What is left fits into the view, so the scrollbar goes.
    Node("Rest").SetActive(false);
    Tick();
    EXPECT_FALSE(Node("Scrollbar").IsActive());
}

}
}
