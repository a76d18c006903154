/*
 * Tests the menu stack with five states that count their updates, and the boxes that open on top
 * of it. Flags given with a state say whether those beneath it are still drawn and updated. Status
 * runs one frame and sums up who is visible, focused and updating, so it also moves the menus on;
 * the tests compare that string after each change to the stack.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/MenuStateMachine.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/ui/framework/UILoadingDialogBox.h"
#include "game/ui/framework/UIQuantityPopup.h"
#include "support/EngineTest.h"
#include "support/Pointing.h"

namespace Velmorian {
namespace {

class CountingState final : public MenuState {
public:
    int updates = 0;
    std::function<void()> onUpdate;

private:
    void OnMenuUpdate() override {
        ++updates;
        // The callback is taken out before it is called, so it runs once and may change the stack
        // without being started again by the next update.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

class MenuStackTest : public Pointing<GameTest> {
protected:
    MenuStackTest() {
        // The script below names CountingState, so the class has to be known before Spawn.
        RegisterClasses<CountingState>();
        m_menus = Spawn(R"(
            local ui = require "lib/ui"
            local function screen(id, flags) return ui.screen(id) { state = CountingState { stackFlags = flags } } end
            return ui.menus {
              start = "A",
              screen("A", "DrawAndUpdate"), screen("B", "DrawOnly"), screen("C", "DrawAndUpdate"),
              screen("D", "HideAndDontUpdate"), screen("E", "HideAndDontUpdate"),
              ui.quantityPopup(), ui.loadingBox(), ui.dialogBox(),
            })");
        // The start state A is in place after this frame.
        Tick();
    }

    MenuStateMachine& Machine() { return *m_menus->GetComponent<MenuStateMachine>(); }
    template <class T>
    T& Get(std::string_view name) {
        return *m_menus->FindDescendant(name)->GetComponent<T>();
    }
    // Unlike the hero tests' Click, this runs no frame of its own and also finds objects that are
    // not shown.
    void Click(std::string_view name) { Tap(CenterOf(*m_menus->FindDescendant(name))); }

    /// The states that are visible, those of them that are focused, and those that update, as in "ABC BC BC".
    std::string Status() {
        std::string visible, focused, updating;
        // Counters start from zero, so that just the updates of the next frame count.
        for (const char* id : {"A", "B", "C", "D", "E"}) Get<CountingState>(id).updates = 0;
        Tick();
        for (const char* id : {"A", "B", "C", "D", "E"}) {
            const bool isVisible = m_menus->Find(id)->Find("Root")->IsActive();
            if (isVisible) visible += id;
            if (isVisible && Get<CanvasGroup>(id).IsInteractable()) focused += id;
            if (Get<CountingState>(id).updates > 0) updating += id;
        }
        return visible + " " + focused + " " + updating;
    }

private:
    Ref<GameObject> m_menus;
};

TEST_F(MenuStackTest, EachPushCoversWhatItsFlagsSayAndEachPopUndoesIt) {
    // B draws A but takes its focus and updates. C leaves B as it is, hence "ABC BC BC". D and E
    // hide all that lies beneath them.
    const std::pair<const char*, const char*> steps[] = {
        {"A", "A A A"}, {"B", "AB B B"}, {"C", "ABC BC BC"}, {"D", "D D D"}, {"E", "E E E"}};
    // A is already on the stack, so pushing starts with B.
    for (const auto& [id, status] : std::span(steps).subspan(1)) {
        Machine().PushState(id);
        EXPECT_EQ(Status(), status);
    }
    // E is on top, so the first pop must bring back the status of D, index 3.
    for (int index = 3; index >= 0; --index) {
        Machine().PopState();
        EXPECT_EQ(Status(), steps[index].second);
    }
    Machine().PopState();
    // The stack is empty by now, and a further pop has to do nothing.
    Machine().PopState();
    EXPECT_EQ(Status(), "  ");
}

TEST_F(MenuStackTest, StateHiddenByItsOwnerStaysHidden) {
    Get<MenuState>("A").SetVisibleSelf(false);
    Machine().PushState("D");
    Machine().PopState();
    // A updates again after D is gone but stays invisible: the stack must not undo what the owner
    // has hidden.
    EXPECT_EQ(Status(), "  A");
    Get<MenuState>("A").SetVisibleSelf(true);
    EXPECT_EQ(Status(), "A A A");
}

TEST_F(MenuStackTest, StackMayChangeDuringTheUpdateWalk) {
    Get<CountingState>("A").onUpdate = [this] { Machine().PushState("C"); };
    // C is pushed in the middle of the walk and still gets its update in the same frame.
    EXPECT_EQ(Status(), "AC AC AC");
    Get<CountingState>("A").onUpdate = [this] { Machine().PopState(); };
    // A is updated first and removes C before its turn, so C has no update in this frame.
    EXPECT_EQ(Status(), "A A A");
}

TEST_F(MenuStackTest, UnknownIdLeavesAPushAloneButEmptiesAChange) {
    ExpectError("Could not find menu state with ID d");
    // Ids are matched with case, so "d" does not find D.
    Machine().PushState("d");
    EXPECT_EQ(Status(), "A A A");
    ExpectError("Could not find menu state with ID Z");
    // The old states are taken off although the new one is not found, which leaves nothing on the
    // stack.
    Machine().ChangeState("Z");
    EXPECT_EQ(Status(), "  ");
}

TEST_F(MenuStackTest, DialogAsksOneQuestionAtATime) {
    using enum UIDialogBox::ButtonLayout;
    auto& box = Get<UIDialogBox>("UIDialogBox");
    const auto first = box.Open("Sure?", MenuStackFlags::HideAndDontUpdate, AcceptAndDecline);
    EXPECT_FALSE(box.Open("Again?", OK));
    EXPECT_EQ(Status(), "  ");

    // The box still counts as busy while it reports its answer, so a handler cannot ask the next
    // question from there.
    first->Finished.Add(nullptr, [&] { EXPECT_FALSE(box.Open("Too soon", OK)); });
    Click("No");
    EXPECT_FALSE(first->IsRunning());
    EXPECT_FALSE(first->Value());

    const auto second = box.Open("Done.", OK);
    // Without flags of its own the box leaves A drawn, but without focus or updates.
    EXPECT_EQ(Status(), "A  ");
    Click("OK");
    // The second click comes after the box has closed. If it popped once more, A would be gone
    // too.
    Click("OK");
    EXPECT_TRUE(second->Value());
    EXPECT_EQ(Status(), "A A A");
}

TEST_F(MenuStackTest, BusyBoxOpensOnceAndSpinsThroughAPause) {
    auto& box = Get<UILoadingDialogBox>("UILoadingDialogBox");
    Time::SetScale(0.0f);
    box.Open("One");
    box.Open("Two");
    // Time stands still, yet 15 frames have to turn the spinner by 90 degrees, 6 in each.
    Tick(15);
    EXPECT_NEAR(Angle(Get<RectTransform>("Spinner").Owner().LocalRotation(), Quat()), 90.0f, 0.1f);
    box.Close();
    // Two calls to Open pushed the box once, so the second Close must not take A off the stack.
    box.Close();
    EXPECT_EQ(Status(), "A A A");
}

TEST_F(MenuStackTest, QuantityStartsAtTheWholeStack) {
    auto& popup = Get<UIQuantityPopup>("UIQuantityPopup");
    for (const int most : {12, 1, 5}) {
        const auto task = popup.Open(1, most);
        EXPECT_FALSE(popup.Open(1, 99));
        EXPECT_EQ(Get<Text>("Quantity").GetText(), std::to_string(most));
        // A tap on the middle of a slider from 1 to 5 sets it to 3. With 12 and 1 the popup is
        // accepted as it opened.
        if (most == 5) Click("Quantity Slider");
        Click("Accept");
        EXPECT_FALSE(task->IsRunning());
        EXPECT_EQ(task->Quantity(), most == 5 ? 3 : most);
    }
}

}
}
