/*
 * Tests the screens where skills are unlocked and equipped and where attribute points are spent.
 * The skill tests compare the carousel's slots, read by their position, with a simple model of the
 * selected index. The stats tests check that changes stay open to being undone until the screen is
 * left. Both fixtures open their screen in the constructor, before the test body runs.
 */
#include "HeroScreenTest.h"
#include "engine/ui/Button.h"
#include "game/combat/skills/SkillDatabase.h"
#include "game/combat/skills/SkillManager.h"
#include "game/ui/screens/UISkillSlot.h"

namespace Velmorian {
namespace {

class SkillScreenTest : public HeroScreenTest {
protected:
    SkillScreenTest() { TapKey("K"); }

    void Step(int direction) {
        Click(direction > 0 ? "Next Skill" : "Previous Skill");
        // Waits until the carousel has come to rest, as positions read during a move fit no place
        // exactly.
        RunFor(0.4f, 0.05f);
    }

    /// The skills in the five visible places, from the left; -1 where there is none.
    static std::vector<int> Carousel() {
        // Places are 140 apart with the selected one at x = 0: -280 gives place 0, 0 gives 2 and
        // 280 gives 4. Two slots on one place give 99, so a doubled slot fails the comparison.
        std::vector<int> places(5, -1);
        for (const UISkillSlot* slot : Scenes::FindAll<UISkillSlot>())
            if (const long place = std::lround(slot->GetRect().AnchoredPosition().x / 140.0f) + 2;
                place >= 0 && place < 5)
                places[place] = places[place] < 0 ? slot->SkillIndex() : 99;
        return places;
    }
};

TEST_F(SkillScreenTest, CarouselShowsTheNeighboursHoweverItIsTurned) {
    const std::span<Skill> skills = SkillDatabase::WarriorSkills();
    const int count = static_cast<int>(skills.size());
    int selected = 0;
    // Turning round after every distance, and running into both ends.
    for (int run = 1; run <= 2 * count + 2; ++run) {
        const int direction = run % 2 ? 1 : -1;
        // The runs grow and then shrink: with 5 skills they would take 1 to 6 steps and then 6
        // down to 1. The longest have more steps than there are moves, so they press on against an
        // end.
        for (int step = 0; step < (run <= count + 1 ? run : 2 * count + 3 - run); ++step) {
            Step(direction);
            // A step beyond the first or last skill must change nothing; the carousel does not
            // wrap round.
            selected = Clamp(selected + direction, 0, count - 1);
            std::vector<int> expected;
            for (int index = selected - 2; index <= selected + 2; ++index)
                expected.push_back(index >= 0 && index < count ? index : -1);
            ASSERT_EQ(Carousel(), expected);
            ASSERT_EQ(TextOf("Skill Name"), skills[selected].GetName());
        }
    }
}

TEST_F(SkillScreenTest, ReopeningInTheMidstOfAMoveStartsClean) {
    Click("Next Skill");
    Click("Mage");
    // The move is still under way, so the name is still the first skill's and the click on Mage
    // has not been taken.
    EXPECT_EQ(TextOf("Skill Name"), SkillDatabase::WarriorSkills()[0].GetName());
    Click("Close");
    TapKey("K");
    RunFor(0.5f);
    // The first skill is in the middle again, with nothing to its left and no trace of the broken
    // move.
    EXPECT_THAT(Carousel(), testing::ElementsAre(-1, -1, 0, 1, 2));
}

TEST_F(SkillScreenTest, RanksCostGoldAndSlotsRunOut) {
    const std::span<Skill> skills = SkillDatabase::WarriorSkills();
    // Fills every slot, so that the fifth skill finds none free. Rank index 0 is the first rank,
    // while LOCKED stands for none.
    for (int slot = 0; slot < SkillManager::NUMBER_OF_SKILL_SLOTS; ++slot) {
        skills[slot].SetCurrentRankIndex(0);
        Player().GetSkillManager().EquipSkill(PlayerClassType::Warrior, skills[slot].ID(), slot);
    }
    Skill& fifth = skills[4];
    fifth.SetCurrentRankIndex(Skill::LOCKED);
    Player().GetCharacter().SetLevel(30);
    // Gold for exactly one rank, so the second click on Unlock Rank has to be refused.
    Bag().AddGold(fifth.NextRankPrice());
    for (int step = 0; step < 4; ++step) Step(1);
    EXPECT_TRUE(Shows("Rank 0/"));
    EXPECT_FALSE(Shown("Equip").GetComponent<Button>()->IsInteractable());

    Click("Unlock Rank");
    Click("Unlock Rank");
    EXPECT_EQ(fifth.CurrentRankIndex(), 0);
    EXPECT_EQ(TextOf("Gold"), "0");
    Click("Equip");
    EXPECT_TRUE(Shows("All skill slots are full."));

    Click("OK");
    // One step back is the skill at index 3. Taking it off frees slot 3, where the fifth then
    // goes.
    Step(-1);
    Click("Unequip");
    Step(1);
    Click("Equip");
    EXPECT_EQ(Warrior().skills[3], &fifth);
}

class StatsScreenTest : public HeroScreenTest {
protected:
    StatsScreenTest() {
        // The points are given before the screen opens, so they belong to the state it can go back
        // to.
        Player().ClassManager().ForEachClass([](PlayerClass& playerClass) { playerClass.SetAttributePoints(3); });
        TapKey("C");
    }
};

TEST_F(StatsScreenTest, PointsComeBackOnlyDownToWhereTheyWere) {
    const int strength = Warrior().Attributes().Strength();
    // One click more than there are points: the fourth must not raise the attribute.
    for (int click = 0; click < 4; ++click) Click("More Strength");
    EXPECT_EQ(Warrior().Attributes().Strength(), strength + 3);
    EXPECT_TRUE(Shows(fmt::format("Adds {}% to physical damage", 10 * (strength + 3))));

    // Again one too many: the fourth click must not take a point that was there before the screen
    // opened.
    for (int click = 0; click < 4; ++click) Click("Less Strength");
    EXPECT_EQ(TextOf("Points"), "3");
    Click("Close");
    EXPECT_FALSE(Shows("Strength")) << "nothing has changed, so nothing is asked";
}

TEST_F(StatsScreenTest, LeavingKeepsOrUndoesTheChangesOfAllClasses) {
    const PlayerClass& mage = Player().ClassManager().Mage();
    const int health = mage.Stats().MaxHealth();
    // Undo comes first, so both rounds start from the same values.
    for (const bool keep : {false, true}) {
        Click("More Magic");
        // The Warrior is shown first, and going back from him leads to the Mage, so the changes
        // lie in two classes.
        Click("Previous Class");
        Click("More Vitality");
        Click("Close");
        Click(keep ? "Keep" : "Undo");
        EXPECT_EQ(Warrior().AttributePoints(), keep ? 2 : 3);
        EXPECT_EQ(mage.Stats().MaxHealth(), keep ? health + 10 : health);
        TapKey("C");
    }
}

}
}
