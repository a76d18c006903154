/*
 * Runs the intro menu's slideshow in a small scripted scene and checks which of six slides can be
 * seen after each change. The constructor loads the scene, the test lets time pass, and
 * ShownSlide() turns what the UI is drawing into a slide number. The sampling moments depend on
 * the delay and the fade set in the scene, so these have to change together.
 */
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "game/ui/menus/SceneSlide.h"
#include "support/EngineTest.h"

using namespace Velmorian;

namespace {

/// The intro's slideshow over six cameras, without the valley.
class IntroMenuTest : public GameTest {
protected:
    IntroMenuTest() {
        Assets::AddSource("scenes/slides", R"(local ui = require "lib/ui"
            local slides, refs = {}, {}
            for i = 0, 5 do
              slides[#slides + 1] = object("Slide " .. i) { active = false, Camera {}, SceneSlide {} }
              refs[#refs + 1] = ref("Slide " .. i)
            end
            return scene "Slides" {
              object "Cameras" { slides },
              ui.menus {
                start = "UIIntroMenu",
                ui.screen "UIIntroMenu" {
                  state = UIIntroMenu {
                    creditsContent = "Once", creditsField = ref "Story", scrollView = ref "Scroll",
                    creditsLayout = ref "Content", scrollSpeed = 0.1, image = ref "Front", secondaryImage = ref "Back",
                    images = refs, delayBetweenImages = 6, fadeDuration = 1.5, nextScene = "Main_Menu",
                  },
                  ui.image "Back" { sprite = Sprite { size = { 4, 4 } } },
                  ui.image "Front" { sprite = Sprite { size = { 4, 4 } } },
                  ui.image "Scroll" {
                    height = 100, ScrollRect { content = ref "Content" },
                    ui.column "Content" { top = 0, fit = "height", ui.text "Story" {} },
                  },
                },
              },
            })");
        Scenes::Load("Slides");
        Tick();
    }

    /// The slide that can be seen: the front image's while it is mostly opaque, else the one behind it.
    static int ShownSlide() {
        const Sprite* front = nullptr;
        const Sprite* back = nullptr;
        float frontAlpha = 0.0f;
        for (const UI::ShownGraphic& shown : UI::ShownGraphics()) {
            const auto* image = dynamic_cast<const Image*>(shown.graphic);
            if (!image) continue;
            if (image->Owner().GetName() == "Front")
                std::tie(front, frontAlpha) = std::pair(image->GetSprite(), shown.alpha);
            if (image->Owner().GetName() == "Back") back = image->GetSprite();
        }
        const Sprite* seen = frontAlpha > 0.5f ? front : back;
        // Pictures are matched by address, not by content. A sprite that belongs to no slide, such
        // as the 4 by 4 ones the scene declares, gives -1.
        for (int index = 0; index < 6; ++index)
            if (seen == &Scenes::FindObject("Cameras")
                             ->Find(fmt::format("Slide {}", index))
                             ->GetComponent<SceneSlide>()
                             ->Picture())
                return index;
        return -1;
    }
};

TEST_F(IntroMenuTest, SlidesComeInSwappedPairsAndWrapRound) {
    std::vector<int> shown;
    // This offset keeps the samples clear of the fades: with a change every 6 s and a fade of 1.5
    // s, the first fade ends at about 7.5 s, and the samples fall at 9 s, 15 s and so on up to 45
    // s.
    RunFor(3.0f, 0.1f);
    for (int change = 0; change < 7; ++change) {
        RunFor(6.0f, 0.1f);
        shown.push_back(ShownSlide());
    }
    // Taken in twos the order is 2 1, 4 3, 0 5, and the seventh change comes back to 2, which
    // shows the wrap.
    EXPECT_THAT(shown, testing::ElementsAre(2, 1, 4, 3, 0, 5, 2));
}

}
