/*
 * Checks layout against numbers worked out by hand. The LayoutTest cases build nodes from script
 * text and compare their edges on screen, given as left, bottom, right and top from the lower left
 * corner; the TextLayoutTest cases set text into a box directly and look at its runs, size and
 * lines.
 */
#include "UITest.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using LayoutTest = UITest;

TEST_F(LayoutTest, AnchorsFollowTheScreenAndScaleWithItsHeight) {
    Show(R"(ui.node "Corner" { right = 10, top = 20, width = 100, height = 50 },
            ui.node "Wide" { left = 30, right = 30, bottom = 0, height = 40, maxWidth = 1000 })");
    // The screen is 960 by 720, so the right edge is 960 - 10 = 950 and the top 720 - 20 = 700.
    EXPECT_THAT(Edges("Corner"), ElementsAre(850, 650, 950, 700));
    EXPECT_THAT(Edges("Wide"), ElementsAre(30, 0, 930, 40));

    // Twice the height makes each unit two pixels. "Wide" would have 1620 units but stops at its
    // maximum of 1000, so 2000 pixels are centred: (3360 - 2000) / 2 = 680.
    Screen::SetWindowSize({3360, 1440});
    EXPECT_THAT(Edges("Corner"), ElementsAre(3140, 1300, 3340, 1400));
    EXPECT_THAT(Edges("Wide"), ElementsAre(680, 0, 2680, 80));
}

TEST_F(LayoutTest, PointsConvertThroughScaleAndRoll) {
    Show(R"(ui.node "Turned" { size = 100, scale = 2, rotation = 90, ui.node "Child" { size = 10 } })");
    // The point lies 40 pixels above the centre; undoing the scale of 2 and the quarter turn
    // leaves 20 along the node's own x.
    const Vec2 local = Get<RectTransform>("Turned").ScreenToLocal({480.0f, 400.0f});
    EXPECT_NEAR(Length(local - Vec2(20.0f, 0.0f)), 0.0f, 1e-3f);

    Get<RectTransform>("Child").SetScreenPosition({100.0f, 200.0f});
    EXPECT_THAT(Edges("Child"), ElementsAre(90, 190, 110, 210));
}

TEST_F(LayoutTest, RowSharesWhatIsLeftAndSkipsInactiveChildren) {
    Show(R"(ui.row { left = 0, bottom = 0, width = 400, height = 100, padding = 10, spacing = 20,
                     ui.node "A" { width = 40, height = 20 }, ui.node "B" { flex = 1 }, ui.node "C" { flex = 2 } })");
    // After padding, spacing and A's 40, 300 of the 400 are left: 100 for B and 200 for C. Without
    // B one gap goes too, and C takes all 320.
    EXPECT_THAT(Edges("A"), ElementsAre(10, 40, 50, 60));
    EXPECT_THAT(Edges("B"), ElementsAre(70, 10, 170, 90));
    EXPECT_THAT(Edges("C"), ElementsAre(190, 10, 390, 90));

    Node("B").SetActive(false);
    EXPECT_THAT(Edges("C"), ElementsAre(70, 10, 390, 90));
}

TEST_F(LayoutTest, GridFillsRowsFromTheTop) {
    Show(
        R"(ui.grid "Grid" { left = 0, top = 0, width = 210, fit = "height", columns = 2, cell = { 0, 30 }, spacing = 10,
                             ui.node {}, ui.node "Second" {}, ui.node "Third" {} })");
    // Two columns share 210 - 10, so each is 100 wide, and two rows with their gap need 30 + 10 +
    // 30 = 70.
    EXPECT_THAT(Edges("Grid"), ElementsAre(0, 650, 210, 720));
    EXPECT_THAT(Edges("Second"), ElementsAre(110, 690, 210, 720));
    EXPECT_THAT(Edges("Third"), ElementsAre(0, 650, 100, 680));
}

TEST_F(LayoutTest, FittedColumnGrowsAsItsTextWraps) {
    Show(
        R"(ui.column "Box" { width = 120, fit = "height", padding = 5, ui.text "Text" { fontSize = 20, text = "one" } })");
    EXPECT_FLOAT_EQ(Get<RectTransform>("Box").Size().y, 35.0f);

    Get<Text>("Text").SetText("elsewhere otherwise\nthird\n");
    Tick();
    // Three lines of 25 and the padding of 10; the line break at the end adds no line.
    EXPECT_FLOAT_EQ(Get<RectTransform>("Box").Size().y, 85.0f);
    EXPECT_EQ(Get<Text>("Text").Typeset().FontSize(), 20.0f);
}

class TextLayoutTest : public EngineTest {
protected:
    // Returns the one layout of the fixture, which the next call overwrites, so results must be
    // read before setting another text.
    const TextLayout& Set(std::string_view text, Vec2 box, bool rich = false) {
        m_layout.Set(text, {.font = &Font::Get(), .size = 20.0f, .alignment = {0, 1}, .rich = rich, .fit = true}, box);
        return m_layout;
    }

    TextLayout m_layout;
};

TEST_F(TextLayoutTest, ColourTagsNestAndAnythingElseIsText) {
    const auto& runs =
        Set("a<color=#FF0000>b<color=#00FF0080>c</color>d</color><color=red></color>", {900, 30}, true).Runs();
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_FALSE(runs[0].color);
    EXPECT_EQ(runs[2].color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(runs[3].color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(runs[4].text, "<color=red></color>");

    // Without `rich` the same kind of tag is plain text.
    EXPECT_EQ(Set("<color=#FF0000>b</color>", {900, 30}).Shown(), "<color=#FF0000>b</color>");
}

TEST_F(TextLayoutTest, TextShrinksThenIsCutButNeverLeavesItsBox) {
    const float width = Font::Get().Width("Saved game", 20.0f);
    // The box is a tenth too narrow for size 20, which shrinking alone can mend, so nothing is
    // cut.
    EXPECT_LT(Set("Saved game", {width * 0.9f, 25}).FontSize(), 20.0f);
    EXPECT_FALSE(m_layout.IsCut());

    // Too long for any shrinking to save: one wide word, text of two-byte letters, and bytes that
    // are not valid UTF-8.
    for (const std::string& text :
         {std::string(500, 'W'), std::string("Привет, мир! Привет, мир! Привет, мир! Привет!"),
          std::string("\xFF\xC3 broken \x80\x80 bytes, and far too many of them\n\n\n")}) {
        Set(text, {width, 25});
        EXPECT_TRUE(m_layout.Shown().ends_with("…"));
        EXPECT_LE(m_layout.Size().x, width + 0.1f);
        EXPECT_EQ(m_layout.Lines().size(), 1u);
    }
    // Even a box without any room keeps the ellipsis.
    EXPECT_EQ(Set("no room", {0, 0}).Shown(), "…");
}

}
}
