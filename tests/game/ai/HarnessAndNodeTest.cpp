/*
 * Tests how attackers share the room around a fighter, and what single behaviour tree nodes
 * return. The harness keeps two rings of numbered slots, one for attacks and a wider one for
 * flanking, and the tests check where the slots lie, in which order they are taken and when they
 * are given back. The node tests run one node per agent and read its result or the destination
 * that it left in memory; the flanking nodes among them work on the hero's harness, so both halves
 * meet there.
 */
#include "AITest.h"

#include "game/ai/nodes/MoveActions.h"

namespace Velmorian {
namespace {

class HarnessTest : public AITest {
protected:
    // Both rings get the same number of slots and the same arc, given as "radius" in degrees; they
    // differ only in their distance of 2 and 4 m.
    AttackHarness& PlaceHarness(int slots, float arc = 270.0f) {
        return Place(
                   fmt::format(
                       R"(hero("Hero", AttackHarness {{ attackSlots = {{ numberOfSlots = {0}, radius = {1}, distance = 2 }},
            flankingSlots = {{ numberOfSlots = {0}, radius = {1}, distance = 4 }} }}))",
                       slots, arc))
            .Harness();
    }

    const AIRig& m_agent = Place("bandit 'Bandit'", {0, 0, -9}).Agent();
};

TEST_F(HarnessTest, SlotsSpreadClockwiseOverAnArcBehindTheFighter) {
    const AttackHarness& harness = PlaceHarness(5, 180.0f);
    // Five slots over 180 degrees are 180 / 4 = 45 apart, starting at the right, with slot 2
    // straight behind and slot 4 at the left. A number outside the ring gives the place straight
    // ahead, where this arc has no slot.
    for (const auto& [slot, place] :
         {std::pair(0, Vec3(2, 0, 0)), {2, {0, 0, -2}}, {4, {-2, 0, 0}}, {-1, {0, 0, 2}}, {5, {0, 0, 2}}})
        EXPECT_LT(Distance(harness.GetAttackSlotPosition(slot), place), 0.001f) << slot;
}

TEST_F(HarnessTest, ARingHoldsFromNoneToThirtyTwo) {
    int slot = 0;
    AttackHarness& full = PlaceHarness(32);
    for (int i = 0; i < 32; ++i) ASSERT_TRUE(full.OccupyAttackSlot(slot) && slot == i);
    EXPECT_TRUE(full.AttackSlots().IsFull());
    EXPECT_FALSE(full.OccupyAttackSlot(slot));
    // Numbers outside the ring are ignored when vacating, so only 31 becomes free and is the one
    // handed out next. IsSlotEmpty is stricter and throws for such a number.
    for (const int index : {-1, 40, 31}) full.VacateAttackSlot(index);
    EXPECT_TRUE(full.OccupyAttackSlot(slot) && slot == 31);
    EXPECT_THROW(full.AttackSlots().IsSlotEmpty(32), std::out_of_range);

    EXPECT_FALSE(PlaceHarness(0).OccupyCounterClockwiseFlankingSlot(m_agent, slot, false, {}));
    // The slot still held 31 from above, so the failed search must have overwritten it with -1.
    EXPECT_EQ(slot, -1);
}

TEST_F(HarnessTest, TheFlankingSearchesTryTheSlotsInTheirOwnOrder) {
    using Search = decltype(&AttackHarness::OccupyClosestFlankingSlot);
    const std::tuple<Search, int, std::vector<int>> cases[] = {
        {&AttackHarness::OccupyClockwiseFlankingSlot, -1, {0, 1, 2, 3, 4}},
        {&AttackHarness::OccupyClockwiseFlankingSlot, 2, {3, 4, 0, 1}},
        {&AttackHarness::OccupyClockwiseFlankingSlot, 7, {0, 1, 2, 3}},
        {&AttackHarness::OccupyCounterClockwiseFlankingSlot, -1, {0, 4, 3, 2, 1}},
        {&AttackHarness::OccupyCounterClockwiseFlankingSlot, 1, {0, 4, 3, 2}},
    };
    for (const auto& [search, held, expected] : cases) {
        AttackHarness& harness = PlaceHarness(5);
        std::vector<int> taken;
        // The slot goes in as the one held and comes out as the one taken. It is set back to the
        // held one each time, so every search begins at the same place, and the loop ends when no
        // slot is left. The held slot itself is never offered: clockwise from 2 gives 3, 4, 0 and
        // 1.
        for (int slot = held; (harness.*search)(m_agent, slot, false, {}); slot = held) taken.push_back(slot);
        EXPECT_EQ(taken, expected) << "from " << held;
    }

    int slot = -1;
    PlaceHarness(5).OccupyClosestFlankingSlot(m_agent, slot, false, {});
    // The agent stands at z = -9, straight behind the hero, and the middle slot of five is the one
    // that faces him there.
    EXPECT_EQ(slot, 2);
}

TEST_F(HarnessTest, AFlankingSlotMustBeWalkableAndIfAskedInSight) {
    AttackHarness& harness = PlaceHarness(5, 180.0f);
    // The box covers slot 0 at (4, 0, 0), so it is refused either way. The sphere stands on the
    // line from the fighter to slot 1, which lies at about (2.8, 0, -2.8), and so rules it out
    // only when sight is asked for; the search then goes on to slot 2.
    Spawn(R"(return object "Rocks" { object "OnSlot0" { position = { 4, 0, 0 }, BoxCollider { size = { 2, 9, 2 } } },
                                     object "BeforeSlot1" { position = { 1, 1, -1 }, SphereCollider {} } })");
    for (const auto& [needsSight, expected] : {std::pair(true, 2), {false, 1}}) {
        int slot = -1;
        harness.OccupyClockwiseFlankingSlot(m_agent, slot, needsSight, LayerMask::Of(0));
        EXPECT_EQ(slot, expected);
    }
}

TEST_F(AITest, AnAttackerHoldsASlotOnlyWhileItsOpponentIsBusyWithIt) {
    const Fighter hero = Place("hero 'Hero'", {0, 0, 3});
    const Fighter bandit = Place("bandit 'Bandit'");
    bandit.Sees({hero});
    Tick();
    EXPECT_EQ(bandit.Memory().GetInt("opponentAttackSlot"), 0);

    // The hero has turned to somebody else, and has forgotten this one.
    hero.Combat().OnUnregisterEnemy(&bandit.GetCharacter());
    // The hero needs another enemy on his list, so that he is busy with somebody else and not
    // merely idle. The slot must then be given up at both ends, in the attacker's memory and in
    // the hero's ring.
    hero.Combat().OnRegisterEnemy(&Place("bandit 'Other'", {3, 0, 3}).GetCharacter());
    Tick();
    EXPECT_FALSE(bandit.Memory().GetBool("isActiveTarget"));
    EXPECT_EQ(bandit.Memory().GetInt("opponentAttackSlot"), -1);
    EXPECT_TRUE(hero.Harness().AttackSlots().IsSlotEmpty(0));
}

class NodeTest : public AITest {
protected:
    // The cases share one memory, which most of their nodes never read.
    NodeTest() { WorkingMemory::DeclareKeys({"slot"}); }

    /// An agent that runs the node once and writes "result".
    Fighter Run(std::string_view node) {
        const Fighter bandit = Place(
            fmt::format(R"(bandit("Bandit", {{ memory = {{ slot = -1 }}, tree = BehaviourTree {{ root = Sequence {{
            Selector {{ Sequence {{ {}, Assign {{ variable = "result", value = "'success'" }} }},
                        Assign {{ variable = "result", value = "'failure'" }} }},
            Check {{ condition = false, wait = true }} }} }} }}))",
                        node));
        // The foe has to be in memory before the Tick that runs the node, as nodes such as
        // ChooseKnockBackDestination read it there.
        bandit.Memory().Set("foe", m_hero.body);
        Tick();
        return bandit;
    }
    static std::string ResultOf(const Fighter& fighter) { return fighter.Memory().GetText("result").String(); }

    Fighter m_hero = Place("hero 'Hero'", {0, 0, 3});
};

TEST_F(NodeTest, ResultsOfTheFirstTick) {
    // A hit range equal to the distance still counts as reached; beyond it, ReturnImmediately
    // decides between failing and waiting on. No draw is scripted for the chance of 100, so its
    // failure must not depend on one. An opponent that is not set is no obstacle to vacating a
    // slot, but a flight without a pursuer fails.
    const std::pair<const char*, const char*> cases[] = {
        {"Succeed { Break {}, Break {} }", "success"},
        {"Fail { Idle {} }", "failure"},
        {"Fail { Break {}, RandomTimer { MinTime = 1, MaxTime = 1 } }", ""},
        {"Invert { Break {}, Idle {} }", "success"},
        {"Invert {}", "success"},
        {"RandomChanceConstraint { Chance = 100, Break {} }", "failure"},
        {"HitRangeCheck { DistanceToTarget = 2, HitRange = 2, ReturnImmediately = true }", "success"},
        {"HitRangeCheck { DistanceToTarget = 3, HitRange = 2, ReturnImmediately = true }", "failure"},
        {"HitRangeCheck { DistanceToTarget = 3, HitRange = 2, ReturnImmediately = false }", ""},
        {"HitRangeCheck { DistanceToTarget = 1, HitRange = 2 }", "failure"},
        {"OccupyFlankingSlot { Opponent = 'self', FlankingSlot = 'slot' }", "failure"},
        {"VacateFlankingSlot { Opponent = 'nobody', FlankingSlot = 'slot' }", "success"},
        {"ChooseFleeDestination { Pursuer = 'nobody', Radius = 3, Destination = 'goal' }", "failure"},
        {"ChooseWanderDestination { Radius = 35, Destination = 'goal' }", "failure"},
    };
    for (const auto& [node, result] : cases) EXPECT_EQ(ResultOf(Run(node)), result) << node;
}

TEST_F(NodeTest, AChanceIsPassedByAHigherDrawAndInvertsItsChild) {
    // The draw has to be higher than the chance, not equal to it: with 50, a draw of 50 is turned
    // away and 51 lets the child run.
    for (const auto& [draw, result] : {std::pair(50.0, "failure"), {51.0, "success"}}) {
        Random::Script({draw});
        EXPECT_EQ(ResultOf(Run("RandomChanceConstraint { Chance = 50, Break {} }")), result);
    }
}

TEST_F(NodeTest, Destinations) {
    const auto goalOf = [&](std::string_view node) { return Run(node).Memory().GetVector("goal"); };
    // The knock-back goes straight away from the foe at z = 3, to (0, 0, -2). A flight would do
    // the same but for its draw: 1.0 swings it a quarter turn, to (-5, 0, 0). The wander's bearing
    // is left to chance, so only its distance from the anchor is checked.
    EXPECT_LT(Distance(goalOf("ChooseKnockBackDestination { Opponent = 'foe', Radius = 2, Destination = 'goal' }"),
                       {0, 0, -2}),
              0.001f);
    Random::Script({1.0});
    EXPECT_LT(
        Distance(goalOf("ChooseFleeDestination { Pursuer = 'foe', Radius = 5, Destination = 'goal' }"), {-5, 0, 0}),
        0.001f);
    EXPECT_NEAR(
        Distance(goalOf("ChooseWanderDestination { Anchor = 'foe', Radius = 6, Destination = 'goal' }"), {0, 0, 3}),
        6.0f, 0.001f);

    const char* occupy = "OccupyFlankingSlot { Opponent = 'foe', FlankingSlot = 'slot' }";
    // The node runs twice in one sequence: the first run takes slot 0, and the second moves on to
    // slot 1 and must give slot 0 back.
    const Fighter flanker = Run(fmt::format("{0}, {0}", occupy));
    EXPECT_EQ(flanker.Memory().GetVector("flankingSlotPosition"), m_hero.Harness().GetFlankingSlotPosition(1));
    EXPECT_TRUE(m_hero.Harness().FlankingSlots().IsSlotEmpty(0));
}

TEST_F(NodeTest, AMoveOutlastsItsTransitionAndItsFlagAndStandsStillInAPause) {
    const Fighter dodger = Run("Dodge { RelativeToOpponent = true, Opponent = 'foe', TransitionLength = 0.3 }");
    EXPECT_TRUE(dodger.GetAnimator().GetBool("Dodge"));
    EXPECT_EQ(dodger.GetAnimator().GetFloat("DodgeAngle"), 180.0f);
    // Had the transition of 0.3 s gone on during the pause, the dodge would have ended before
    // IsDodging was raised, and its result would already be written at the check below.
    Time::SetScale(0.0f);
    RunFor(1);
    Time::SetScale(1.0f);
    dodger.GetAnimator().SetBool("IsDodging", true);
    RunFor(1);
    EXPECT_EQ(ResultOf(dodger), "");
    // The transition has long passed by now, so the flag alone was holding the dodge, and one Tick
    // after it falls is enough to finish.
    dodger.GetAnimator().SetBool("IsDodging", false);
    Tick();
    EXPECT_EQ(ResultOf(dodger), "success");

    for (const auto& [opponent, angle] : {std::pair(RIGHT, 90.0f), {-RIGHT, -90.0f}, {-FORWARD, 0.0f}})
        EXPECT_EQ(Dodge::AngleRelativeTo(dodger.body, opponent), angle);
}

}
}
