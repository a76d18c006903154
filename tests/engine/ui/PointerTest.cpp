/*
 * Moves simulated fingers over a small canvas and checks which control hears which event, and in
 * what order. A recorder on each of two controls appends its callbacks to a text log, and a test
 * compares the whole log, so a missing, extra or reordered event fails it. The two logs are
 * separate, so order between the controls is not checked. The last test builds its own tree and
 * asks the hit test directly.
 */
#include "UITest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {

/// Writes down all that it hears.
class Recorder final : public Component,
                       public IPressHandler,
                       public IClickHandler,
                       public IDragHandler,
                       public IDropHandler {
public:
    // Reading empties the log, so a second check in the same test sees only what came since.
    std::string Take() { return std::exchange(m_log, ""); }
    bool takesDrags = true;

    void OnPointerDown(const Pointer&) override { m_log += "down "; }
    void OnPointerUp(const Pointer&) override { m_log += "up "; }
    void OnPointerClick(const Pointer&) override { m_log += "click "; }
    bool OnBeginDrag(const Pointer&) override { return takesDrags; }
    void OnDrag(const Pointer& pointer) override { m_log += fmt::format("drag{:+.0f} ", pointer.delta.x); }
    void OnEndDrag(const Pointer&) override { m_log += "end "; }
    void OnDrop(const Pointer& pointer) override { m_log += "drop:" + pointer.dragged->GetName() + " "; }

private:
    std::string m_log;
};

class PointerTest : public UITest {
protected:
    PointerTest() {
        // The left recorder goes on the node above the image that takes the hit, so its events
        // must bubble up; the right one goes on the hit image itself. The centres are 400 apart,
        // which the logged drag distances rely on.
        Show(
            R"(ui.node "Left" { x = -200, size = 100, CanvasGroup {}, ui.image { blocks = true, color = "#00000000" } },
                ui.image "Right" { x = 200, size = 100, blocks = true })");
        left = &Node("Left").AddComponent<Recorder>();
        right = &Node("Right").AddComponent<Recorder>();
    }

    /// Finger 0 on the left control and finger 1 on the right one.
    void TouchBoth() {
        Down(At("Left"), 0);
        Down(At("Right"), 1);
    }

    Recorder* left;
    Recorder* right;
};

TEST_F(PointerTest, TapBubblesAndToleratesATremblingFinger) {
    Get<CanvasGroup>("Left").SetInteractable(false);
    // Four pixels are too few to begin a drag, so the press still ends in a click.
    Drag(At("Left"), At("Left") + Vec2(4.0f, 0.0f));
    EXPECT_EQ(left->Take(), "down up click ");
}

TEST_F(PointerTest, DragStaysWithItsSourceAndDropsOnTheTarget) {
    Down(At("Left"));
    Move(At("Right"));
    Tick(3);
    Up(At("Right"));
    // The frames ticked with a still finger add no drag entry, and the release goes to the source
    // although the finger is over the other control.
    EXPECT_EQ(left->Take(), "down drag+400 up end ");
    EXPECT_EQ(right->Take(), "drop:Left ");

    left->takesDrags = false;
    Drag(At("Left"), At("Right"));
    EXPECT_EQ(left->Take(), "down up ");
    EXPECT_EQ(right->Take(), "");
}

TEST_F(PointerTest, FingersAreFollowedApart) {
    TouchBoth();
    Move(At("Left") + Vec2(30.0f, 0.0f), 0);
    Up(At("Right"), 1);
    EXPECT_EQ(left->Take(), "down drag+30 ");
    EXPECT_EQ(right->Take(), "down up click ");
}

TEST_F(PointerTest, TwoFingersDragAtOnceAndEachDropsWhereItIsLifted) {
    TouchBoth();
    Move(At("Left") + Vec2(20.0f, 0.0f), 0);
    Move(At("Left"), 1);
    Up(At("Left"), 1);
    // The release reports its own last movement: 20, then 10, then 370 from there to the right
    // control, 400 in all.
    Move(At("Left") + Vec2(30.0f, 0.0f), 0);
    Up(At("Right"), 0);
    EXPECT_EQ(left->Take(), "down drag+20 drop:Right drag+10 drag+370 up end ");
    EXPECT_EQ(right->Take(), "down drag-400 up end drop:Left ");
}

TEST_F(PointerTest, HiddenSourceIsReleasedButDropsNothing) {
    Down(At("Left"));
    Move(At("Right"));
    Node("Left").SetActive(false);
    Up(At("Right"));
    // Here the end of the drag comes before the release; in an ordinary drop it comes after.
    EXPECT_EQ(left->Take(), "down drag+400 end up ");
    EXPECT_EQ(right->Take(), "");
}

TEST_F(PointerTest, DestroyedSourceEndsTheGesture) {
    Down(At("Left"));
    Move(At("Right"));
    DestroyNow(&Node("Left"));
    Up(At("Right"));
    // The left recorder died with its node, so its pointer must not be read here.
    EXPECT_EQ(right->Take(), "");
}

TEST_F(UITest, HitsGoToTheLastDrawnThatMasksAndFiltersLetThrough) {
    Show(R"(ui.image "Back" { blocks = true },
            ui.node { size = 100, RectMask {}, ui.image "Masked" { size = 400, blocks = true } },
            ui.image { blocks = true, GraphicIgnoreRaycast {} },
            ui.image { blocks = true, CanvasGroup { blocksRaycasts = false } })");
    EXPECT_EQ(UI::HitTest({480, 360}), &Node("Masked"));
    // This point is 100 to the right of the first: within the masked image, which is 400 wide, but
    // outside its mask of 100.
    EXPECT_EQ(UI::HitTest({580, 360}), &Node("Back"));
    Node("Back").SetAsLastSibling();
    EXPECT_EQ(UI::HitTest({480, 360}), &Node("Back"));
}

}
}
