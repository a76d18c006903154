/*
 * Changes the hero, his buffs and his target directly and reads the result from the HUD's images
 * and texts. Time is part of most checks: a value read right after a change shows whether a bar
 * jumps or eases, and one read after RunFor shows where it settles.
 */
#include "HeroScreenTest.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/core/characters/Buffs.h"
#include "game/core/time/TimeManager.h"
#include "game/ui/hud/Bars.h"
#include "game/ui/hud/BuffIcon.h"
#include "game/ui/hud/UIInterface.h"

namespace Velmorian {
namespace {

class HUDTest : public HeroScreenTest {
protected:
    static UIInterface& HUD() { return *Ref(UIInterface::Instance()); }
    template <class Bar>
    static float Fill() {
        return Scenes::Find<Bar>()->template GetComponent<Image>()->FillAmount();
    }
};

TEST_F(HUDTest, HealthEasesButAClassSwitchJumps) {
    // Regeneration would lift the health off the quarter that the bar is to settle at.
    Player().GetCharacter().SetAllowHealthRegen(false);
    Warrior().SetHealth(Warrior().Stats().MaxHealth() / 4);
    Tick(2);
    EXPECT_GT(Fill<HealthBar>(), 0.6f);
    RunFor(0.6f);
    EXPECT_NEAR(Fill<HealthBar>(), 0.25f, 0.05f);

    ASSERT_TRUE(Player().ClassManager().ChangeClass(PlayerClassType::Ranger));
    EXPECT_EQ(Fill<HealthBar>(), 1.0f);
    // The Warrior is no longer the class being played, so his loss must not reach the bar, which
    // now shows the Ranger.
    Warrior().SetHealth(1);
    Tick(10);
    EXPECT_EQ(Fill<HealthBar>(), 1.0f);
    EXPECT_NO_THROW(Shown("Reticle"));
}

TEST_F(HUDTest, NewLevelEmptiesTheBarAndInvitesToTheStats) {
    PlayerCharacter& hero = Player().GetCharacter();
    hero.GainXP(hero.NextLevelExperience() - 1);
    RunFor(1.0f);
    EXPECT_GT(Fill<XPBar>(), 0.95f);
    // One point was missing, so this passes the level with 49 to spare. The bar has to read 0 at
    // once, without easing down from nearly full.
    hero.GainXP(50);
    EXPECT_EQ(Fill<XPBar>(), 0.0f);

    RunFor(0.5f);
    EXPECT_TRUE(Shows("Level up!"));
    // Opening the stats is what answers the invitation, so it must be gone when the screen closes
    // again.
    TapKey("C");
    Click("Close");
    EXPECT_FALSE(Shows("Level up!"));
}

TEST_F(HUDTest, NotificationIsReplacedWaitsOutAPauseAndIsDroppedWhileHidden) {
    HUD().PushNotification("First");
    HUD().PushNotification("+{0} Gold", 7);
    RunFor(0.5f);
    TimeManager::Pause();
    // Far longer than the message lasts in running time, as the 3 seconds after the pause show.
    RunFor(5.0f);
    EXPECT_EQ(TextOf("Message"), "+7 Gold");
    TimeManager::UnPause();
    RunFor(3.0f);
    EXPECT_FALSE(Shows("Gold"));

    HUD().SetVisibleSelf(false);
    HUD().PushNotification("Unseen");
    // A message pushed while the HUD was hidden is lost, not kept for the moment it returns.
    HUD().SetVisibleSelf(true);
    RunFor(0.5f);
    EXPECT_FALSE(Shows("Unseen"));
}

TEST_F(HUDTest, HiddenBuffsCountTowardsTheLimitAndIconsAreReused) {
    for (int round = 0; round < 2; ++round) {
        for (int count = 0; count < 10; ++count) {
            const auto buff = std::make_shared<ArmorBuff>(*ItemDatabase::GetUsable(TONIC), 1.0f);
            buff->SetHideInUI(count == 0);
            Player().GetCharacter().AddBuff(buff);
        }
        // The first seven buffs count, and the hidden one is among them, which leaves six icons.
        EXPECT_EQ(Scenes::FindAll<BuffIcon>().size(), 6u);
        RunFor(1.5f);
        EXPECT_TRUE(Scenes::FindAll<BuffIcon>().empty());
    }
    // Two rounds of six would have made twelve icons if the second had not taken up those of the
    // first. Inactive ones have to be included, as no buff is running any more.
    EXPECT_LE(HUD().Owner().GetComponentsInChildren<BuffIcon>(Inactive::Include).size(), 7u);
}

TEST_F(HUDTest, EnemyBarFollowsTheTargetUntilItDies) {
    const GameObject& wolf =
        Load(R"(return object "Wolf" { GenericCharacter { stats = { maxHealth = 40 } }, CombatController {} })");
    Character& first = *Instantiate(wolf).GetComponent<Character>();
    Character& second = *Instantiate(wolf).GetComponent<Character>();
    Tick();
    Player().GetCombatController().SetCurrentTarget(&first);
    EXPECT_EQ(TextOf("Name"), "Wolf");
    first.TakeDamage(30);
    RunFor(1.0f);
    // 40 health less 30 leaves 10, a quarter of the bar.
    EXPECT_NEAR(Scenes::Find<EnemyHealthBar>()->Owner().FindDescendant("Fill")->GetComponent<Image>()->FillAmount(),
                0.25f, 0.01f);

    Player().GetCombatController().SetCurrentTarget(&second);
    // The bar has moved on to the second wolf, so the end of the first must not close it. Both
    // have the same name, so the text alone proves only that the bar is still up.
    Destroy(first.Owner());
    Tick();
    EXPECT_TRUE(Shows("Wolf"));
    second.Kill();
    EXPECT_FALSE(Shows("Wolf"));
}

}
}
