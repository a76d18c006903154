/*
 * Checks how three squad members act together and how a single wolf handles hits, panic, status
 * effects, its gaze and its published health. The tests change the state through sightings, blows,
 * messages or the AI memory, and read the outcome from that memory, from the combat controllers of
 * both sides and from the animator. Where a limit of 1 s matters, the clock is run for 0.9 s and
 * then for 0.2 s more, so that the limit falls between the two checks.
 */
#include "AITest.h"

#include "engine/animation/LookAtIK.h"
#include "game/ai/creatures/CreatureControllerAggressive.h"
#include "game/ai/frame/SquadController.h"
#include "game/ai/frame/SquadMember.h"
#include "game/combat/status/IStatusEffectHandler.h"

namespace Velmorian {
namespace {

class SquadTest : public AITest {
protected:
    /// Three of that kind, led by the first.
    std::vector<Fighter> PlaceSquad(std::string_view kind, std::string_view fields = "") {
        // Only A is given a wanderAnchor, the squad object itself. The other members get it
        // through the squad, as the first test checks on C after the frame run here.
        GameObject& squad = Place(fmt::format(R"(object "Squad" {{
            SquadController {{ squadLeader = ref "A", squadMembers = {{ ref "A", ref "B", ref "C" }}, {1} }},
            {0}("A", {{ memoryObjects = {{ wanderAnchor = ref "Squad" }} }}), {0} "B", {0} "C" }})",
                                              kind, fields))
                                .body;
        Tick();
        return {{*squad.Find("A")}, {*squad.Find("B")}, {*squad.Find("C")}};
    }

    static void MakeTimid(const Fighter& wolf) {
        wolf.Memory().Set("canFlee", true);
        wolf.Memory().Set("fleeChance", 150);
        wolf.Memory().Set("fleeCooldown", 1);
    }

    Fighter m_hero = Place("hero 'Hero'", {0, 0, 9});
};

TEST_F(SquadTest, OneSightingAlertsTheOthersWhoseOwnCallsNameNobody) {
    const std::vector<Fighter> gang = PlaceSquad("bandit");
    EXPECT_EQ(gang[2].Memory().GetObject("wanderAnchor"), gang[0].body.Parent());

    gang[1].Sees({m_hero});

    // Only the one who saw the hero is registered with it. The helpers are in combat and know the
    // place without adding to the hero's count.
    EXPECT_EQ(m_hero.Combat().EnemyCount(), 1);
    for (const Fighter& helper : {gang[0], gang[2]}) {
        EXPECT_TRUE(helper.Combat().IsInCombat());
        EXPECT_EQ(helper.Memory().GetVector("lastKnownOpponentPosition"), m_hero.body.Position());
    }
    EXPECT_FALSE(gang[1].Memory().GetBool("goToLastKnowPosition"));
}

TEST_F(SquadTest, ALeaderWhoDiesOrIsDestroyedIsReplaced) {
    const std::vector<Fighter> gang = PlaceSquad("bandit");
    int deaths = 0;
    gang[0].body.GetComponent<SquadMember>()->Dead.Add(nullptr, [&] { ++deaths; });

    // A draw of 1 picks the second of the remaining members B and C, hence C.
    Random::Script({1});
    gang[0].GetCharacter().Kill();
    EXPECT_TRUE(gang[2].Memory().GetBool("iSquadLeader"));
    EXPECT_EQ(gang[1].Memory().GetObject("squadLeader"), &gang[2].body);
    // The second kill, the repeated message and the destruction must pass without a new report:
    // deaths stays at 1 and C stays the leader.
    gang[0].GetCharacter().Kill();
    gang[0].body.SendMessage("OnDead");
    DestroyNow(&gang[0].body);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(gang[2].Memory().GetBool("iSquadLeader"));

    DestroyNow(&gang[2].body);
    EXPECT_TRUE(gang[1].Memory().GetBool("iSquadLeader"));
    gang[1].Sees({m_hero});
    EXPECT_FALSE(gang[0].Combat().IsInCombat());
}

// Sightings travel by way of the leader, so once it is dead and may not be replaced, the third
// member never hears of the hero.
TEST_F(SquadTest, WithoutASuccessorNothingIsRelayed) {
    const std::vector<Fighter> gang = PlaceSquad("bandit", "canAssignNewLeader = false");
    gang[0].Dies();
    gang[1].Sees({m_hero});
    EXPECT_FALSE(gang[2].Combat().IsInCombat());
    EXPECT_EQ(gang[2].Memory().GetObject("squadLeader"), nullptr);
}

TEST_F(SquadTest, APackFleesWhenItsLeaderIsBelowHalfHealthAndTheCooldownIsOver) {
    const std::vector<Fighter> pack = PlaceSquad("wolf");
    for (const Fighter& wolf : pack) MakeTimid(wolf);
    pack[1].Sees({m_hero});
    // Alerted wolves join the fight at once, so the hero counts all three, where the bandits gave
    // 1.
    EXPECT_EQ(m_hero.Combat().EnemyCount(), 3);

    // Exactly half is not enough, and the second wolf's single point does not matter, as the
    // leader's health decides. 49 is below half, but the flight still waits for the cooldown.
    pack[0].GetCharacter().SetHealth(50);
    pack[1].GetCharacter().SetHealth(1);
    Tick();
    pack[0].GetCharacter().SetHealth(49);
    RunFor(0.9f);
    EXPECT_FALSE(pack[0].Memory().GetBool("shouldFlee") || pack[1].Memory().GetBool("shouldFlee"));

    RunFor(0.2f);
    for (const Fighter& wolf : pack) EXPECT_TRUE(wolf.GetAnimator().GetBool("ShouldFlee"));
}

TEST_F(SquadTest, AWolfForgetsNobodyWhileItSearchesAndSearchesForWhomItLoses) {
    const Fighter wolf = Place("wolf 'Wolf'");
    wolf.IsHitBy(m_hero);
    wolf.Sees({});
    EXPECT_EQ(wolf.Combat().EnemyCount(), 1);

    // While this flag is set, the wolf keeps an opponent it cannot see. Once it is cleared, the
    // next empty sighting drops the hero on both sides and sets the flag again.
    wolf.Memory().Set("goToLastKnowPosition", false);
    wolf.Sees({});
    EXPECT_EQ(m_hero.Combat().EnemyCount(), 0);
    EXPECT_TRUE(wolf.Memory().GetBool("goToLastKnowPosition"));
}

TEST_F(SquadTest, PanicMakesAHealthyWolfFleeAndEndsByItself) {
    const Fighter wolf = Place("wolf('Wolf', { memory = { canFlee = true, panicDuration = 1 } })");
    wolf.Sees({m_hero});
    wolf.body.SendMessage("OnStartPanicking");
    RunFor(0.9f);
    EXPECT_TRUE(wolf.Memory().GetBool("isPanicked") && wolf.Memory().GetBool("shouldFlee"));
    RunFor(0.2f);
    EXPECT_FALSE(wolf.Memory().GetBool("isPanicked"));
}

// Death closes three ways into a fight: a blow, a call for assistance and a sighting. The panic
// timer is not stopped by it and runs to its end.
TEST_F(SquadTest, ADeadWolfHeedsNobodyButItsPanicStillEnds) {
    const Fighter wolf = Place("wolf('Wolf', { memory = { panicDuration = 1 } })");
    wolf.body.SendMessage("OnStartPanicking");
    wolf.Dies();
    wolf.IsHitBy(m_hero);
    wolf.body.GetComponent<CreatureControllerAggressive>()->OnAssistanceRequested(&m_hero.body);
    wolf.Sees({m_hero});
    EXPECT_EQ(wolf.Combat().EnemyCount() + m_hero.Combat().EnemyCount(), 0);
    EXPECT_FALSE(wolf.Memory().GetBool("isInCombat"));

    RunFor(0.9f);
    EXPECT_TRUE(wolf.Memory().GetBool("isPanicked"));
    RunFor(0.2f);
    EXPECT_FALSE(wolf.Memory().GetBool("isPanicked"));
}

TEST_F(SquadTest, AWolfFallsWhoeverKnocksItDownButFightsOnlyAFoe) {
    const Fighter wolf = Place("wolf 'Wolf'");
    auto& handler = *wolf.body.GetComponent<IStatusEffectHandler>();
    // A shot whose archer is gone, then a packmate's blow.
    for (Character* attacker : {static_cast<Character*>(nullptr), &Place("wolf 'Packmate'").GetCharacter()}) {
        wolf.Memory().Set("isKnockedDown", false);
        EXPECT_TRUE(handler.OnKnockDownBegin(attacker, {}));
        EXPECT_TRUE(wolf.Memory().GetBool("isKnockedDown"));
        EXPECT_FALSE(wolf.Memory().GetBool("isInCombat"));
    }

    EXPECT_TRUE(handler.OnKnockDownBegin(&m_hero.GetCharacter(), {}));
    EXPECT_EQ(wolf.Memory().GetObject("opponent"), &m_hero.body);

    wolf.Memory().Set("isKnockedDown", false);
    wolf.Dies();
    handler.OnKnockDownBegin(&m_hero.GetCharacter(), {});
    EXPECT_FALSE(wolf.Memory().GetBool("isKnockedDown"));
}

TEST_F(SquadTest, ASlowedWolfGetsItsSpeedsBack) {
    const Fighter wolf = Place("wolf('Wolf', { memory = { runSpeed = 10 } })");
    auto& handler = *wolf.body.GetComponent<IStatusEffectHandler>();
    // The pace is 1 - percentage / 100, held between 0 and 1: 30 gives 0.7, 150 would give -0.5
    // and becomes 0, and -20 would give 1.2 and becomes 1.
    for (const auto& [percentage, pace] : {std::pair(30, 0.7f), {150, 0.0f}, {-20, 1.0f}}) {
        handler.OnSlowDownBegin(nullptr, percentage);
        EXPECT_FLOAT_EQ(wolf.GetAnimator().Speed(), pace);
        EXPECT_FLOAT_EQ(wolf.Memory().GetFloat("runSpeed"), 5.0f * pace);
        handler.OnSlowDownEnd();
        EXPECT_EQ(wolf.Memory().GetFloat("runSpeed"), 10.0f);
    }
}

TEST_F(SquadTest, AWolfsHeadFadesTowardsItsTargetsMarkerAndAwayOnDeath) {
    const Fighter wolf = Place(
        "instance(wolf 'Wolf') { CreatureHeadIK { lookAtIK = ref '.', smoothing = 2 }, LookAtIK { headWeight = 0 } }");
    const LookAtIK& gaze = *wolf.body.GetComponent<LookAtIK>();
    GameObject& marker = GameObject::Create("hit_marker", &m_hero.body);

    wolf.Sees({m_hero});
    RunFor(0.25f);
    EXPECT_EQ(gaze.Target(), &marker);
    // Smoothing 2 moves the weight by 2 per second, so 0.25 s gives 0.5, with slack for how frames
    // divide that time. The way back needs 0.25 s as well, so after 0.5 s the weight rests at
    // exactly 0.
    EXPECT_NEAR(gaze.HeadWeight(), 0.5f, 0.04f);

    wolf.Dies();
    RunFor(0.5f);
    EXPECT_EQ(gaze.HeadWeight(), 0.0f);
}

TEST_F(SquadTest, ACreaturePublishesAWholeShareOfItsHealthAndGetsNoBreathBackWhileReeling) {
    const Fighter wolf = Place("instance(wolf 'Wolf') { GenericCharacter { stats = { maxHealth = 3 } } }");
    wolf.GetCharacter().SetHealth(1);
    for (const bool reeling : {true, false}) {
        wolf.GetAnimator().SetBool("IsHit", reeling);
        Tick();
        EXPECT_EQ(wolf.GetCharacter().AllowEnergyRegen(), !reeling);
    }
    // 1 of 3 is 33.3 percent, cut to 33.
    EXPECT_EQ(wolf.Memory().GetInt("healthPercentage"), 33);
    EXPECT_EQ(wolf.Memory().GetInt("maxHealth"), 3);
}

TEST_F(SquadTest, ACreatureWithoutAnyHealthToLosePublishesZeroPercent) {
    const Fighter wolf = Place("instance(wolf 'Wolf') { GenericCharacter { stats = { maxHealth = 0 } } }");
    // The stale 5 makes sure that the 0 read below was really written by the frame.
    wolf.Memory().Set("healthPercentage", 5);
    Tick();
    EXPECT_EQ(wolf.Memory().GetInt("healthPercentage"), 0);
}

}
}
