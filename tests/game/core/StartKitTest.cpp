/*
 * Checks that a sandbox object hands out warrior skills by id until the slots run out, while a
 * mage list holding an unknown id leaves the mage's skills as they were.
 */
#include "HeroTest.h"

#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillDatabase.h"

namespace Velmorian {
namespace {

using StartKitTest = HeroTest;

TEST_F(StartKitTest, ASandboxFillsTheFourSkillSlotsAndLeavesOutTheRest) {
    std::vector<int> unlocked;
    for (const Skill& skill : SkillDatabase::WarriorSkills())
        if (skill.CanBeEquipped()) unlocked.push_back(skill.ID());
    ASSERT_GE(unlocked.size(), 3u);
    const std::vector<Skill*> mageSkills = Mage().skills;
    // Six ids from three skills are two more than the slots take, and repeats count: the slots end
    // up with unlocked 2, 1, 0 and 2.
    const std::vector<int> six{unlocked[2], unlocked[1], unlocked[0], unlocked[2], unlocked[1], unlocked[0]};
    Place(fmt::format("object 'Drill' {{ AssignStartSkillsToPlayer {{ warriorSkills = {{ {} }}, mageSkills = {{ -5 }} "
                      "}} }}",
                      fmt::join(six, ", ")));

    std::vector<int> slotted;
    for (const Skill* skill : Warrior().skills) slotted.push_back(skill ? skill->ID() : -1);
    EXPECT_EQ(slotted, std::vector(six.begin(), six.begin() + 4));
    EXPECT_EQ(Mage().skills, mageSkills) << "an unknown skill is refused";
}

}
}
