/*
 * Drives a dragon through its whole behaviour: sleeping and waking, gaining and losing foes,
 * reeling, dying, breathing fire, and the behaviour tree nodes that attack or choose a place to
 * stand. The dragon is built from Lua without sensors, so a test tells it what it sees through
 * Sees and what strikes it through IsHitBy, then reads the outcome from its memory, its animator
 * and both fighters' lists of enemies. Tree nodes run through RunNode, which leaves their result
 * in memory. The hero belongs to the fixture and outlives the dragons that a test destroys, so
 * tests with several dragons clean up between passes.
 */
#include "AITest.h"

#include "engine/animation/LookAtIK.h"
#include "game/ai/creatures/CreatureHeadIK.h"
#include "game/ai/dragon/DragonAnimationModule.h"
#include "game/ai/dragon/DragonAudioController.h"
#include "game/ai/dragon/DragonCombatModule.h"
#include "game/ai/dragon/DragonController.h"
#include "game/ai/dragon/DragonFireBreath.h"
#include "game/ai/dragon/DragonFireballStatus.h"
#include "game/ai/dragon/DragonGeometry.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {
namespace {

class DragonTest : public AITest {
protected:
    // The memory table is merged by itself before it goes into the rig. A test that passes only a
    // few keys, such as sleepOnStart, thus keeps the defaults of 25 and 50, which a plain
    // replacement of the whole table would lose.
    static constexpr const char* DRAGON = R"(
        local function dragon(name, rig)
          return object(name) {
            tag = "Enemy", layer = "Enemy",
            GenericCharacter { faction = "Predator_Dragon", stats = { maxHealth = 100 } },
            CharacterMover {}, CombatController {}, UnarmedAttackController {},
            DragonController {
              fireBreathDamage = 5, fireballDamage = 7, unarmedAttackController = ref ".",
              fireBreathPrefab = "effects/dragon_fire_breath", fireballPrefab = "projectiles/dragon_fireball",
              fireBreathSocket = ref "Mouth", fireballSocket = ref "Mouth",
            },
            CreatureHeadIK { lookAtIK = ref "Model" },
            require("lib/fighter").hitbox {},
            object "Mouth" { position = { 0, 2, 3 } },
            object "Model" { Animator {}, LookAtIK {} },
            object "AI" {
              AIRig(with(with({ modules = { DragonCombatModule {}, DragonAnimationModule {} } }, rig or {}), {
                memory = with({ specialAttackHealthFreq = 25, changeTargetHealthFreq = 50 }, (rig or {}).memory or {}),
              })),
              PerceptionEntity {},
            },
          }
        end
        )";

    Fighter PlaceDragon(std::string_view expression = "dragon 'Dragon'", Vec3 position = {}) {
        GameObject& body = Spawn(fmt::format("{} {} return {}", BUILDERS, DRAGON, expression));
        body.SetPosition(position);
        Tick();
        return {body};
    }
    /// A tree of one node, the result of whose first tick lands in "result"; the node then runs on.
    Fighter RunNode(std::string_view node, Vec3 opponentAt) {
        m_hero.body.SetPosition(opponentAt);
        // The first Check holds the tree until an opponent is set. The Selector falls through to
        // its second branch when the node fails, so one of the two results is written once the
        // node ends, and none while it runs. The last Check never passes, which keeps the tree
        // from finishing and starting the node anew.
        const Fighter dragon = PlaceDragon(fmt::format(R"(dragon("Dragon", {{ tree = BehaviourTree {{ root = Sequence {{
            Check {{ condition = "opponent", wait = true }},
            Selector {{ Sequence {{ {}, Assign {{ variable = "result", value = "'success'" }} }},
                        Assign {{ variable = "result", value = "'failure'" }} }},
            Check {{ condition = false, wait = true }} }} }} }}))",
                                                       node));
        // PlaceDragon has already ticked once, with the tree waiting. Only now can the node under
        // test start, with the hero in place, and the next Tick runs it.
        dragon.Memory().Set("opponent", m_hero.body);
        Tick();
        return dragon;
    }
    static std::string ResultOf(const Fighter& fighter) { return fighter.Memory().GetText("result").String(); }

    Fighter m_hero = Place("hero('Hero', { require 'lib/ai/harness', require('lib/fighter').hitbox {} })", {0, 0, 9});
};

TEST_F(DragonTest, ItWakesTakesItsMarksAndStartsItsClockOnce) {
    Random::Script({0.5});
    const Fighter dragon = PlaceDragon("dragon('Dragon', { memory = { sleepOnStart = true, canSleep = true } })");
    // The marks lie one step below the full health of 100: 100 - 25 = 75 for the special attack
    // and 100 - 50 = 50 for the change of target.
    EXPECT_EQ(dragon.Memory().GetInt("nextSpecialAttackHealth"), 75);
    EXPECT_EQ(dragon.Memory().GetInt("nextTargetChangeHealth"), 50);
    EXPECT_NEAR(dragon.Memory().GetFloat("nextSpecialAttackTime"), TimeManager::Time() + 50.0f, 0.1f);
    EXPECT_TRUE(dragon.GetAnimator().GetBool("Sleep"));

    // Struck in its sleep by one that it has not seen: it wakes, and goes to look where the blow came from.
    dragon.GetAnimator().SetBool("IsSleeping", true);
    // Both its first opponent and its first blow start the clock.
    Random::Script({0.5, 0.0});
    // The clock is set twice within this blow and the later setting stands: the draw of 0.0 gives
    // 20 s, where 0.5 gave 50 s when the dragon was placed.
    dragon.IsHitBy(m_hero);
    EXPECT_TRUE(dragon.GetAnimator().GetBool("WakeUp"));
    EXPECT_TRUE(dragon.Memory().GetBool("isInCombat") && dragon.Memory().GetBool("goToLastKnowPosition"));
    EXPECT_NEAR(dragon.Memory().GetFloat("nextSpecialAttackTime"), TimeManager::Time() + 20.0f, 0.1f);
    EXPECT_EQ(dragon.Memory().GetVector("lastKnownOpponentPosition"), m_hero.body.Position());
    EXPECT_EQ(dragon.Memory().GetObject("opponentFront"), &m_hero.body);

    // A second blow changes none of it.
    dragon.Memory().Set("goToLastKnowPosition", false);
    // A value that the dragon would never choose for itself, so that a clock started again by the
    // second blow cannot go unnoticed.
    dragon.Memory().Set("nextSpecialAttackTime", 1e6f);
    dragon.IsHitBy(m_hero);
    EXPECT_FALSE(dragon.Memory().GetBool("goToLastKnowPosition"));
    EXPECT_EQ(dragon.Memory().GetFloat("nextSpecialAttackTime"), 1e6f);
    EXPECT_EQ(Random::ScriptedDrawsLeft(), 0);
}

TEST_F(DragonTest, AFoeSeenOrABlowBeforeItHasLainDownKeepsItAwake) {
    // Its controller takes the sleep trigger in its own time; until then the dragon is not yet asleep.
    for (const bool struck : {false, true}) {
        const Fighter dragon = PlaceDragon("dragon('Dragon', { memory = { sleepOnStart = true, canSleep = true } })");
        ASSERT_TRUE(dragon.GetAnimator().GetBool("Sleep"));
        if (struck)
            dragon.IsHitBy(m_hero);
        else
            dragon.Sees({m_hero});
        EXPECT_FALSE(dragon.GetAnimator().GetBool("Sleep")) << struck;
        EXPECT_FALSE(dragon.GetAnimator().GetBool("WakeUp")) << "it has nothing to wake from";
        // The hero's list refers to the dragon's character, so he has to forget it before it is
        // destroyed; otherwise the next pass would start with a dead entry in his list.
        m_hero.Combat().OnUnregisterEnemy(&dragon.GetCharacter());
        DestroyNow(&dragon.body);
    }
}

TEST_F(DragonTest, ANeutralThatStrikesItBecomesAFoeOnBothSidesAndAFriendNever) {
    const Fighter dragon = PlaceDragon();
    const Fighter wolf = Place("wolf 'Wolf'", {3, 0, 0});
    const Fighter kin = PlaceDragon("dragon 'Kin'", {-9, 0, 0});
    // Both dragons share the faction Predator_Dragon, so the blow is forgiven. The wolf's blow
    // makes an enemy instead, and each side must list the other, since one that fights alone would
    // never be answered.
    kin.IsHitBy(dragon);
    EXPECT_FALSE(kin.Memory().GetBool("isInCombat"));
    dragon.IsHitBy(wolf);
    EXPECT_TRUE(dragon.Combat().IsRegistered(&wolf.GetCharacter()));
    EXPECT_TRUE(wolf.Combat().IsRegistered(&dragon.GetCharacter()));
    EXPECT_EQ(dragon.Memory().GetVector("lastKnownOpponentPosition"), wolf.body.Position());
}

TEST_F(DragonTest, ItForgetsTheUnseenOnBothSidesExceptWhileItSearches) {
    const Fighter dragon = PlaceDragon();
    dragon.Sees({m_hero});
    EXPECT_TRUE(dragon.Memory().GetBool("isInCombat"));
    EXPECT_FALSE(dragon.Memory().GetBool("goToLastKnowPosition"));

    // The search flag decides what an empty sight does. While it is set, the hero stays on the
    // lists; once it is cleared, the same call removes both entries and sets the flag itself, so
    // that the dragon goes looking for him.
    dragon.Memory().Set("goToLastKnowPosition", true);
    dragon.Sees({});
    EXPECT_EQ(m_hero.Combat().EnemyCount(), 1);

    dragon.Memory().Set("goToLastKnowPosition", false);
    dragon.Sees({});
    EXPECT_EQ(dragon.Combat().EnemyCount() + m_hero.Combat().EnemyCount(), 0);
    EXPECT_TRUE(dragon.Memory().GetBool("isInCombat") && dragon.Memory().GetBool("goToLastKnowPosition"))
        << "it stays in combat and searches";
}

TEST_F(DragonTest, ItLeavesThoseFarFromItsLairAlone) {
    // The reach is measured between the foe and the lair: the hero at z = 9 is 8 m from the anchor
    // at z = 1. A reach of 5 therefore leaves him out and 10 lets him in, while 0 stands for no
    // limit at all.
    for (const auto& [reach, registers] : {std::pair(5.0f, false), {10.0f, true}, {0.0f, true}}) {
        const Fighter dragon =
            PlaceDragon(fmt::format("dragon('Dragon', {{ memory = {{ maxFollowDistance = {} }} }})", reach));
        dragon.Memory().Set("wanderAnchor", Vec3(0, 0, 1));
        dragon.Sees({m_hero});
        EXPECT_EQ(dragon.Combat().IsRegistered(&m_hero.GetCharacter()), registers) << reach;
        m_hero.Combat().OnUnregisterEnemy(&dragon.GetCharacter());
        DestroyNow(&dragon.body);
    }
}

TEST_F(DragonTest, ItReelsAwayFromItsOpponentsSide) {
    const Fighter dragon = PlaceDragon();
    // An odd heading makes the bearing seen from the dragon differ from the one in the world, so
    // that a reaction worked out from world axes would fail the cases below.
    dragon.body.SetRotation(Euler(0, 37, 0));
    dragon.Sees({m_hero});
    const struct {
        float bearing;
        int hitID;
    } cases[] = {{0, 0}, {180, 1}, {90, 2}, {-90, 3}, {120, 1}, {-30, 0}};
    // Front is 0, behind 1, right 2 and left 3. The bearings of 120 and -30 show that the quarters
    // are not cut at the axes: 120 already counts as behind, and -30 still as the front.
    for (const auto& [bearing, hitID] : cases) {
        m_hero.body.SetPosition(dragon.body.Position() + Euler(0, 37 + bearing, 0) * FORWARD * 8.0f);
        // HitID 0 is a valid answer, so the number is first set to one that no blow gives, and the
        // trigger is cleared, or the traces of the last case could pass for this one.
        dragon.GetAnimator().SetInteger("HitID", -1);
        dragon.GetAnimator().ResetTrigger("Hit");
        dragon.IsHitBy(m_hero);
        EXPECT_EQ(dragon.GetAnimator().GetInteger("HitID"), hitID) << bearing;
        EXPECT_TRUE(dragon.GetAnimator().GetBool("Hit"));
    }

    // A blow that cannot stagger, or one that lands in mid-attack, only wakes it.
    dragon.GetAnimator().ResetTrigger("Hit");
    dragon.GetAnimator().SetBool("IsSleeping", true);
    dragon.body.SendMessage("OnHitByAttack", AttackHitInfo{m_hero.GetCharacter(), {}, {}, {}, false, true});
    EXPECT_FALSE(dragon.GetAnimator().GetBool("Hit"));
    EXPECT_TRUE(dragon.GetAnimator().GetBool("WakeUp"));
    dragon.GetAnimator().SetBool("IsAttacking", true);
    dragon.IsHitBy(m_hero);
    EXPECT_FALSE(dragon.GetAnimator().GetBool("Hit"));
}

TEST_F(DragonTest, InDeathItLeavesEveryFightAndHeedsNothing) {
    const Fighter dragon = PlaceDragon();
    dragon.Sees({m_hero});
    dragon.Dies();
    // Death is one-sided: the hero must be free of the dragon at once, while the dragon keeps its
    // entry for him. Its tag, its hitbox and its memory of the fight go too, so that nothing can
    // target it or steer it any more.
    EXPECT_EQ(m_hero.Combat().EnemyCount(), 0);
    EXPECT_EQ(dragon.Combat().EnemyCount(), 1) << "its own list stays";
    EXPECT_TRUE(dragon.body.HasTag("Untagged"));
    EXPECT_FALSE(dragon.body.Find("Hitbox")->IsActive());
    for (const char* key : {"isInCombat", "goToLastKnowPosition", "opponent", "opponentFront"})
        EXPECT_FALSE(dragon.Memory().Get(key).IsTrue()) << key;

    dragon.IsHitBy(m_hero);
    dragon.Sees({m_hero});
    EXPECT_FALSE(dragon.Memory().GetBool("isInCombat"));
    EXPECT_EQ(m_hero.Combat().EnemyCount(), 0);
}

TEST_F(DragonTest, ItTurnsOnAnotherFoeOnlyWhenItHasOne) {
    const Fighter dragon = RunNode("DragonChangeTarget {}", {0, 0, 9});
    dragon.Sees({m_hero});
    EXPECT_EQ(ResultOf(dragon), "success");
    dragon.body.GetComponentInChildren<AIRig>()->FindModule<DragonCombatModule>()->AssignRandomTarget();
    EXPECT_EQ(dragon.Combat().CurrentTarget(), &m_hero.GetCharacter());

    const Fighter other = Place("hero 'Other'", {5, 0, 5});
    dragon.Sees({m_hero, other});
    std::set<const Character*> targets;
    // Twenty tries make a miss unlikely: if the picks are even and independent, all of them fall
    // on the same one of two foes with a chance of 2 * 0.5^20, about one in 500,000.
    for (int i = 0; i < 20; ++i) {
        dragon.body.GetComponentInChildren<AIRig>()->FindModule<DragonCombatModule>()->AssignRandomTarget();
        targets.insert(dragon.Combat().CurrentTarget());
    }
    EXPECT_EQ(targets.size(), 2u);
}

TEST_F(DragonTest, ItBreathesFireAndThrowsItAtWhoeverItFaces) {
    const Fighter dragon = PlaceDragon();
    const auto& controller = *dragon.body.GetComponent<DragonController>();
    ASSERT_NE(controller.FireBreath(), nullptr);
    EXPECT_EQ(controller.FireBreath()->Owner().Parent(), dragon.body.Find("Mouth"));

    // The hero has not been seen yet and is on no list, but the breath burns him all the same,
    // since he stands in front of the mouth. Half a second of it costs him a single hit.
    dragon.body.SendMessage("OnFireBreathAttackBegin");
    RunFor(0.5f);
    dragon.body.SendMessage("OnFireBreathAttackEnd");
    // Every defender takes at least a hundredth off: 5 becomes 4, and 7 becomes 6.
    EXPECT_EQ(m_hero.GetCharacter().Health(), 101 - 4);

    // A fireball waits for the end of the frame, and flies only at an opponent.
    dragon.body.SendMessage("OnSpawnFireball");
    Tick();
    EXPECT_FALSE(controller.Fireballs()->AnyActiveInstances());
    dragon.Sees({m_hero});
    dragon.body.SendMessage("OnSpawnFireball");
    EXPECT_FALSE(controller.Fireballs()->AnyActiveInstances());
    Tick();
    EXPECT_TRUE(controller.Fireballs()->AnyActiveInstances());
    RunFor(1.0f);
    EXPECT_EQ(m_hero.GetCharacter().Health(), 101 - 4 - 6);
}

TEST_F(DragonTest, EachFootstepIsTheFirstFootOfTheMask) {
    // Where several bits are set the lowest decides: 3 gives foot 0, and 2 | 4 gives 1. The result
    // is not simply the bit's index, as 8 also gives 1. A mask of 0 or of 16 names no foot and
    // gives -1.
    for (const auto& [mask, foot] : {std::pair(3, 0), {8, 1}, {0, -1}, {2 | 4, 1}, {16, -1}})
        EXPECT_EQ(DragonAudioController::FootOf(mask), foot) << mask;
}

TEST_F(DragonTest, AnAttackStartsOnlyWithinItsBandAndItsArc) {
    const char* bite = "DragonBiteAttack { AnimationID = 3, MinHitRange = 5, MaxHitRange = 12 }";
    const char* rear = "DragonRearTailAttack { AnimationID = 1, MinHitRange = 5, MaxHitRange = 12 }";
    const char* side =
        "DragonTailAttack { RightSideAnimationID = 2, LeftSideAnimationID = 4, MinHitRange = 5, MaxHitRange = 12 }";
    const auto at = [](float bearing, float distance, float height = 0.0f) {
        return Euler(0, bearing, 0) * FORWARD * distance + UP * height;
    };
    // Both ends of the band count, as 5 and 12 start the bite. A foe 10 m ahead and 10 m up is
    // 14.1 m away in a straight line and is still bitten, so height does not weigh in like ground
    // distance; at 20 m up it fails. The rear attack takes in the side at 90 degrees, while the
    // tail attack takes only the sides and picks its animation by which one it is.
    const struct {
        const char* node;
        Vec3 opponent;
        const char* result;
        int attackID;
    } cases[] = {
        {bite, at(0, 10), "", 3},
        {bite, at(0, 13), "failure", 0},
        {bite, at(60, 10), "failure", 0},
        {bite, at(0, 5), "", 3},
        {bite, at(0, 12), "", 3},
        {bite, at(0, 10, 10), "", 3},
        {bite, at(0, 10, 20), "failure", 0},
        {rear, {8, 0, 0}, "", 1},
        {rear, at(170, 8), "", 1},
        {rear, at(0, 8), "failure", 0},
        {side, {8, 0, 0}, "", 2},
        {side, {-8, 0, 0}, "", 4},
        {side, at(0, 8), "failure", 0},
        {side, at(180, 8), "failure", 0},
    };
    for (const auto& [node, opponent, result, attackID] : cases) {
        const Fighter dragon = RunNode(node, opponent);
        EXPECT_EQ(ResultOf(dragon), result) << node << " at " << opponent.x << ", " << opponent.y << ", " << opponent.z;
        EXPECT_EQ(dragon.GetAnimator().GetInteger("AttackID"), attackID) << node;
        DestroyNow(&dragon.body);
    }
}

// Which way it faces, rounding must never carry a foe dead ahead past the end of the bite's arc; nor may a foe on the
// very spot where it stands make the arc's test meaningless.
TEST_F(DragonTest, AFoeDeadAheadIsWithinTheArcWhicheverWayItFacesAndSoIsOneWhereItStands) {
    // The crooked position matters: subtracting and normalising such numbers leaves rounding
    // errors, which the origin would hide.
    GameObject& body = Spawn(R"(return object "Body" { position = { 3.7, 0.4, -12.9 } })");
    for (int degrees = 0; degrees < 360; ++degrees) {
        body.SetRotation(Euler(0, static_cast<float>(degrees), 0));
        for (const float distance : {0.7f, 5.0f, 9.3f, 12.0f, 41.1f}) {
            const float dot = FacingDot(body, body.Position() + body.Forward() * distance);
            ASSERT_LE(dot, 1.0f) << degrees << " degrees, " << distance << " m";
            // 0.9999 is the cosine of about 0.8 degrees, so the dot may fall short of straight
            // ahead by no more than that.
            ASSERT_GT(dot, 0.9999f) << degrees << " degrees, " << distance << " m";
        }
    }
    // On the same spot there is no direction to normalise, so the answer is fixed at exactly 1, as
    // though the foe stood dead ahead.
    EXPECT_EQ(FacingDot(body, body.Position()), 1.0f);
}

TEST_F(DragonTest, AnAttackLastsItsTransitionAndItsClipAndLeftEarlyKeepsTheHeadAway) {
    const Fighter dragon = RunNode("DragonFireBreathAttack { AnimationID = 6, TransitionLength = 0.5 }", {0, 0, 30});
    auto& head = *dragon.body.GetComponent<CreatureHeadIK>();
    EXPECT_TRUE(dragon.GetAnimator().GetBool("Attack"));
    EXPECT_FALSE(head.IsActive());
    // Nothing sets IsAttacking here, so only the transition of 0.5 s holds the attack: it is still
    // running after 0.45 s and done after 0.55 s. The head is given back only with the result.
    RunFor(0.45f);
    EXPECT_EQ(ResultOf(dragon), "");
    RunFor(0.1f);
    EXPECT_EQ(ResultOf(dragon), "success");
    EXPECT_TRUE(head.IsActive());

    const Fighter sweeper = RunNode("DragonCircularTailAttack { AnimationID = 4 }", {0, 0, 30});
    sweeper.GetAnimator().SetBool("IsAttacking", true);
    sweeper.Memory().Set("opponent", {});
    RunFor(1.0f);
    EXPECT_EQ(ResultOf(sweeper), "") << "once started it needs no opponent";
    // Taking the AI away while the sweep is still running cuts the attack off before its normal
    // end, and the head must then stay off.
    sweeper.body.GetComponentInChildren<AIRig>()->SetEnabled(false);
    DestroyNow(sweeper.body.Find("AI"));
    EXPECT_FALSE(sweeper.body.GetComponent<CreatureHeadIK>()->IsActive());
}

TEST_F(DragonTest, ItChoosesWhereToStandBeforeItBitesOrSweeps) {
    const char* bite = "DragonChoosePositionForBiteAttack {{ Destination = 'goal', MinHitRange = 5, MaxHitRange = 12, "
                       "WanderAnchor = 'self', WanderRange = {}, CanMoveBackwards = {} }}";
    // The goal lies the middle of the band, (5 + 12) / 2 = 8.5 m, short of the opponent: 30 - 8.5
    // = 21.5. A wander range of 10 cuts that to 10. At 10 m the dragon already stands within the
    // band and has nowhere to go. At 3 m it would have to back off to 3 - 8.5 = -5.5, which it
    // does only if it may move backwards.
    const struct {
        float distance;
        float range;
        bool backwards;
        const char* result;
        Vec3 goal;
    } cases[] = {
        {30, 100, false, "success", {0, 0, 21.5f}},
        {30, 10, false, "success", {0, 0, 10}},
        {10, 100, false, "failure", {}},
        {3, 100, false, "failure", {}},
        {3, 100, true, "success", {0, 0, -5.5f}},
    };
    for (const auto& [distance, range, backwards, result, goal] : cases) {
        const Fighter dragon = RunNode(fmt::format(fmt::runtime(bite), range, backwards), {0, 0, distance});
        EXPECT_EQ(ResultOf(dragon), result) << distance << ' ' << range;
        if (std::string_view(result) == "success") {
            EXPECT_LT(Distance(dragon.Memory().GetVector("goal"), goal), 0.01f);
        }
        DestroyNow(&dragon.body);
    }

    const char* tail = "DragonChoosePositionForTailAttack { Destination = 'goal', MinHitRange = 6 }";
    EXPECT_EQ(ResultOf(RunNode(tail, {0, 0, 6})), "failure");
    // The script follows the failing run, so that both draws are there for this one. With them the
    // goal is 6 m to the side of the opponent at z = 2, exactly the minimum range.
    Random::Script({0.5, 0.5});
    const Fighter sweeper = RunNode(tail, {0, 0, 2});
    EXPECT_EQ(ResultOf(sweeper), "success");
    EXPECT_LT(Distance(sweeper.Memory().GetVector("goal"), {6, 0, 2}), 0.01f);
}

}
}
