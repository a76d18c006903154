#include <ranges>

#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "game/Common.h"
#include "support/EngineTest.h"
#include "support/Pointing.h"

namespace Velmorian {
namespace {

/// The real scene. A tab shows whether it is chosen by wearing the look of the class tab chosen first, or of one that
/// is not.
class CharacterCreationScreenTest : public Pointing<GameTest> {
protected:
    CharacterCreationScreenTest() {
        Scenes::Load("Character_Creation");
        Tick(2);
        chosenLook = &LookOf("Warrior");
        plainLook = &LookOf("Mage");
    }

    static const Image& Shown(std::string_view name) {
        const std::vector<UI::ShownGraphic> graphics = UI::ShownGraphics();
        for (const UI::ShownGraphic& shown : graphics | std::views::reverse)
            if (const auto* image = dynamic_cast<const Image*>(shown.graphic);
                image && image->Owner().GetName() == name)
                return *image;
        throw std::runtime_error(std::string(name) + " is not on the screen");
    }
    static const Sprite& LookOf(std::string_view name) { return *Shown(name).ShownSprite(); }

    /// Those of the tabs that wear the look of the chosen class tab; each of the others must wear that of a plain one.
    std::string Chosen(std::initializer_list<std::string_view> tabs) const {
        std::string chosen;
        for (const std::string_view tab : tabs) {
            const Sprite* look = &LookOf(tab);
            if (look == chosenLook)
                chosen += (chosen.empty() ? "" : " ") + std::string(tab);
            else
                EXPECT_EQ(look, plainLook) << tab << " looks like no tab";
        }
        return chosen;
    }

    /// Which of these sliders are on the screen.
    static std::string ShownOf(std::initializer_list<std::string_view> sliders) {
        std::string shown;
        const std::vector<UI::ShownGraphic> graphics = UI::ShownGraphics();
        for (const std::string_view slider : sliders) {
            const bool isShown = std::ranges::any_of(graphics, [slider](const UI::ShownGraphic& each) {
                for (const GameObject* object = &each.graphic->Owner(); object; object = object->Parent())
                    if (object->GetName() == slider) return true;
                return false;
            });
            if (isShown) shown += (shown.empty() ? "" : " ") + std::string(slider);
        }
        return shown;
    }

    void Click(std::string_view name) {
        Tap(CenterOf(Shown(name).Owner()));
        Tick();
    }

    const Sprite* chosenLook = nullptr;
    const Sprite* plainLook = nullptr;
};

// The face's view offers only what it shows, and a woman has no beard in either view.
TEST_F(CharacterCreationScreenTest, TheGenderOfEachClassAndTheCameraPoseShowAsChosenTabsWithTheirOwnSliders) {
    ASSERT_NE(chosenLook, plainLook);
    struct Step {
        const char* click;
        const char* playerClass;
        const char* gender;
        const char* pose;
        const char* sliders;
    };
    constexpr auto FIGURE = "BodyType BeardType Height Waist JawSize", FACE = "BeardType JawSize";
    const Step steps[] = {
        {"", "Warrior", "Male", "Figure", FIGURE},
        {"Female", "Warrior", "Female", "Figure", "BodyType Height Waist JawSize"},
        {"Face", "Warrior", "Female", "Face", "JawSize"},
        {"Ranger", "Ranger", "Male", "Face", FACE},
        {"Next", "Mage", "Male", "Face", FACE},
        {"Warrior", "Warrior", "Female", "Face", "JawSize"},
        {"Male", "Warrior", "Male", "Face", FACE},
        {"Figure", "Warrior", "Male", "Figure", FIGURE},
    };
    for (const Step& step : steps) {
        if (*step.click) Click(step.click);
        SCOPED_TRACE(*step.click ? step.click : "at the start");
        EXPECT_EQ(Chosen({"Warrior", "Ranger", "Mage"}), step.playerClass);
        EXPECT_EQ(Chosen({"Male", "Female"}), step.gender);
        EXPECT_EQ(Chosen({"Figure", "Face"}), step.pose);
        EXPECT_EQ(ShownOf({"BodyType", "BeardType", "Height", "Waist", "JawSize"}), step.sliders);
    }
}

}
}
