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

    void Click(std::string_view name) {
        Tap(CenterOf(Shown(name).Owner()));
        Tick();
    }

    const Sprite* chosenLook = nullptr;
    const Sprite* plainLook = nullptr;
};

TEST_F(CharacterCreationScreenTest, TheGenderOfEachClassAndTheCameraPoseShowAsChosenTabs) {
    ASSERT_NE(chosenLook, plainLook);
    struct Step {
        const char* click;
        const char* playerClass;
        const char* gender;
        const char* pose;
    };
    const Step steps[] = {
        {"", "Warrior", "Male", "Figure"},     {"Female", "Warrior", "Female", "Figure"},
        {"Face", "Warrior", "Female", "Face"}, {"Ranger", "Ranger", "Male", "Face"},
        {"Next", "Mage", "Male", "Face"},      {"Warrior", "Warrior", "Female", "Face"},
        {"Male", "Warrior", "Male", "Face"},   {"Figure", "Warrior", "Male", "Figure"},
    };
    for (const Step& step : steps) {
        if (*step.click) Click(step.click);
        SCOPED_TRACE(*step.click ? step.click : "at the start");
        EXPECT_EQ(Chosen({"Warrior", "Ranger", "Mage"}), step.playerClass);
        EXPECT_EQ(Chosen({"Male", "Female"}), step.gender);
        EXPECT_EQ(Chosen({"Figure", "Face"}), step.pose);
    }
}

}
}
