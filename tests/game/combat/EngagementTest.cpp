/*
 * Checks when a fight starts and ends and whom the fighter targets as enemies are registered,
 * removed, killed or destroyed. Make puts the controller under test on a fighter and lets its
 * events write into the probe's log, which also takes the enter and exit messages, so one string
 * shows the order of both kinds. TakeLog empties that string, so each comparison covers only what
 * came after the one before.
 */
#include "CombatTest.h"
#include "game/combat/hits/PlayerCombatController.h"

#include <map>

namespace Velmorian {
namespace {

class Engagement : public CombatTest {
protected:
    template <class Controller>
    Controller& Make() {
        GameObject& object = Fighter("Player").Owner();
        m_probe = object.GetComponent<MessageProbe>();
        auto& controller = object.AddComponent<Controller>();
        controller.CombatStarted.Add(m_probe, [this] { m_probe->log += "started "; });
        controller.CombatEnded.Add(m_probe, [this] { m_probe->log += "ended "; });
        controller.TargetChanged.Add(m_probe, [this] { m_probe->log += "target "; });
        return controller;
    }
    std::string TakeLog() { return std::exchange(m_probe->log, {}); }

    MessageProbe* m_probe = nullptr;
};

TEST_F(Engagement, CombatFollowsTheEnemySet) {
    auto& combat = Make<CombatController>();
    Character &first = Fighter("Bandit"), &second = Fighter("Bandit"), &third = Fighter("Bandit"),
              &dead = Fighter("Bandit");
    dead.Kill();

    // Choosing a target also registers it, which is why the fight starts here and registering the
    // same enemy again is refused.
    combat.SetCurrentTarget(&first);
    EXPECT_EQ(TakeLog(), "started target ");
    EXPECT_FALSE(combat.OnRegisterEnemy(&first));
    EXPECT_FALSE(combat.OnRegisterEnemy(&dead));
    // A dead target is ignored without an event, as the log below shows.
    combat.SetCurrentTarget(&dead);
    EXPECT_TRUE(combat.OnRegisterEnemy(&second));
    EXPECT_TRUE(combat.OnRegisterEnemy(&third));
    EXPECT_EQ(TakeLog(), "");

    // With the first gone, index 1 of the remaining two is the third enemy. Removing the second
    // then changes no target, and removing the third clears it, hence two target entries and one
    // end.
    Random::Script({1});
    combat.OnUnregisterEnemy(&first);
    EXPECT_EQ(combat.CurrentTarget(), &third);
    combat.OnUnregisterEnemy(&second);
    combat.OnUnregisterEnemy(&third);
    EXPECT_EQ(TakeLog(), "target target ended ");
    EXPECT_FALSE(combat.IsInCombat());
}

TEST_F(Engagement, ARandomTargetIsAnyOfTheEnemiesAsLikelyAsTheOthers) {
    auto& combat = Make<CombatController>();
    Character &first = Fighter("Bandit"), &second = Fighter("Bandit"), &third = Fighter("Bandit");
    for (Character* enemy : {&first, &second, &third}) combat.OnRegisterEnemy(enemy);
    Random::Seed(7);
    std::map<const Character*, int> chosen;
    // Each of the three should come up about 1000 times, with a standard deviation of about 26, so
    // 100 leaves ample room. The fixed seed makes the outcome repeatable.
    for (int i = 0; i < 3000; ++i) ++chosen[combat.ChooseRandomEnemy()];
    for (const Character* enemy : {&first, &second, &third}) EXPECT_NEAR(chosen[enemy], 1000, 100);
}

TEST_F(Engagement, AnEnemyDestroyedWhileRegisteredDoesNotHoldTheFighterInCombat) {
    auto& combat = Make<CombatController>();
    Character& enemy = Fighter("Bandit");
    combat.OnRegisterEnemy(&enemy);
    TakeLog();
    // Nobody unregisters the enemy: the controller has to notice by itself within two ticks.
    Destroy(enemy.Owner());
    Tick(2);
    EXPECT_EQ(TakeLog(), "target ended ");
    EXPECT_EQ(combat.EnemyCount(), 0);
}

TEST_F(Engagement, ThePlayersCombatOutlastsItsLastEnemyByFiveSeconds) {
    auto& combat = Make<PlayerCombatController>();
    Character& enemy = Fighter("Bandit");
    combat.OnRegisterEnemy(&enemy);
    EXPECT_EQ(TakeLog(), "enter started target ");

    combat.OnUnregisterEnemy(&enemy);
    // Still inside the five seconds, so the enemy's return continues the same fight and logs no
    // new start. Its second departure starts the wait afresh: 4.9 s is too short, 5.1 s is enough.
    RunFor(4.0f);
    combat.OnRegisterEnemy(&enemy);
    combat.OnUnregisterEnemy(&enemy);
    RunFor(4.9f);
    EXPECT_EQ(TakeLog(), "target target target ");
    RunFor(0.2f);
    EXPECT_EQ(TakeLog(), "exit ended ");
}

TEST_F(Engagement, ThePlayerNeverPicksPreyAndDeathClearsEverything) {
    auto& combat = Make<PlayerCombatController>();
    Character &hen = Fighter("Prey_FarmAnimal"), &bandit = Fighter("Bandit");
    combat.OnRegisterEnemy(&hen);
    EXPECT_FALSE(combat.IsInCombat());
    EXPECT_EQ(combat.CurrentTarget(), nullptr);
    EXPECT_EQ(combat.ChooseRandomEnemy(), nullptr);

    // A foe who comes while only prey is registered starts the fight all the same.
    combat.OnRegisterEnemy(&bandit);
    EXPECT_TRUE(combat.IsInCombat());
    EXPECT_EQ(combat.CurrentTarget(), &bandit);
    // Ends the fight at once, without the five seconds, and drops the hen along with the bandit.
    combat.SendMessage("OnPlayerDeath");
    EXPECT_EQ(TakeLog(), "enter started target target exit ended ");
    EXPECT_EQ(combat.EnemyCount(), 0);
}

}
}
