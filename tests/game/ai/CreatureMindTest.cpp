/*
 * Exercises the creature AI from both sides: the mind that picks, chases and drops a target, and
 * the damage that a creature deals to a defender. Creatures are built from Lua text around a
 * CreatureBrain, advanced frame by frame, and judged by their target, state and chase distance,
 * with the fixture's hero as their prey. The damage tests set up one armoured, blocking defender
 * and compare what DamageVelmorian returns with what SendPlayerDamage takes from two separate
 * health counts and reports as combat text.
 */
#include "AITest.h"

#include "engine/ai/CreatureBrain.h"
#include "engine/ai/CreaturePlayerHealth.h"
#include "game/ai/creatureai/BossEffects.h"
#include "game/ai/creatureai/CreatureAIAudio.h"
#include "game/ai/creatureai/CreatureAIPlayerDamage.h"
#include "game/ai/creatureai/StatusEffectCreatureAI.h"
#include "game/combat/feedback/CombatTextSystem.h"
#include "game/combat/projectiles/ProjectileStatus.h"

namespace Velmorian {
namespace {

/// Creatures with minds of their own on the floor of AITest, and a stand-in for the hero that they go for.
class CreatureMindTest : public AITest {
protected:
    static constexpr const char* CREATURE = R"(
        local function creature(name, mind, extra)
          return object(name) {
            tag = "Enemy", layer = "Enemy",
            GenericCharacter { faction = "Predator_ForestAnimal", stats = { maxHealth = 100 } },
            CharacterMover {}, CombatController {}, CreatureBrain(with({ canWander = false }, mind or {})), extra or false,
            object "Model" { Animator {} },
            object "AI" {
              AIRig {
                modules = { CreatureBrainStep {} },
                sensors = { VisualSensor { name = "VisualSensor", range = 12, layers = { "Enemy" } } },
                motor = RuntimeAvatarMotor { rotationSpeed = 720, maxHeightOffset = 2.5, useRootMotion = false },
              },
              PerceptionEntity {},
            },
          }
        end
        )";

    // The mind text is pasted between the braces of a Lua table, so it may be empty; extra stands
    // as an argument of its own and must be a whole expression, hence the default "false". The
    // position is set before the first Tick, so that the creature takes that place as its home and
    // not the origin, which the test of the moving origin relies on.
    Fighter PlaceCreature(std::string_view mind, Vec3 position = {}, std::string_view extra = "false") {
        GameObject& body =
            Spawn(fmt::format("{} {} return creature('Bear', {{ {} }}, {})", BUILDERS, CREATURE, mind, extra));
        body.SetPosition(position);
        Tick();
        return {body};
    }
    static CreatureBrain& Mind(const Fighter& creature) { return *creature.body.GetComponent<CreatureBrain>(); }

    /// Runs until the test holds, for at most so many seconds.
    template <class Test>
    bool RunUntil(Test test, float seconds) {
        // The test is tried before each tick, so one that already holds costs no frame, and once
        // more after the last tick, so a change made by that tick still counts.
        for (float left = seconds; left > 0.0f; left -= FRAME) {
            if (test()) return true;
            Tick();
        }
        return test();
    }

    Fighter m_hero = Place("hero 'Hero'", {0, 0, 6});
};

TEST_F(CreatureMindTest, AChaseEndsAtItsLimitFromTheTargetOrFromTheStartAndTheCreatureGoesHome) {
    struct Case {
        const char* mind;
        Vec3 flight;        ///< where the hero goes once it is chased
        float gaveUpAfter;  ///< the creature's chase distance when it gives up
    };
    // The first creature measures from its target: a hero who jumps to 10.3 m is just past the
    // limit of 10, and inside the 10.5 m that the test allows. The second measures from its start:
    // the hero waits at 9 m, so the creature runs after him and must turn back when it has gone 4
    // m, still well short of him.
    for (const Case& test : {Case{"maxChaseDistance = 10", {0, 0, 10.3f}, 10.0f},
                             Case{"chaseLimit = 'FromStart', maxChaseDistance = 4", {0, 0, 9}, 4.0f}}) {
        SCOPED_TRACE(test.mind);
        m_hero.body.SetPosition({0, 0, 6});
        const Fighter bear = PlaceCreature(test.mind);
        int givenUp = 0;
        float chased = 0.0f;
        // The chase distance is read inside the hook, at the moment of giving up, because the
        // creature has dropped its target by the time RunUntil returns.
        CreatureAI::Hooks().gaveUpChase = [&](CreatureAI&, GameObject& target) {
            EXPECT_EQ(&target, &m_hero.body);
            chased = Mind(bear).ChaseDistance();
            ++givenUp;
        };
        ASSERT_TRUE(RunUntil([&] { return Mind(bear).CurrentTarget() == &m_hero.body; }, 1.0f));
        m_hero.body.SetPosition(test.flight);
        ASSERT_TRUE(RunUntil([&] { return givenUp > 0; }, 8.0f));
        EXPECT_EQ(givenUp, 1);
        EXPECT_EQ(Mind(bear).CurrentTarget(), nullptr);
        EXPECT_GT(chased, test.gaveUpAfter);
        EXPECT_LT(chased, test.gaveUpAfter + 0.5f) << "it gave up as soon as it was too far";

        // Home, it stands and waits, and sees the hero again only if he comes back within sight.
        m_hero.body.SetPosition({0, 0, 30});
        ASSERT_TRUE(RunUntil([&] { return Mind(bear).State() == CreatureState::Idle; }, 10.0f));
        EXPECT_LT(Length(Flat(bear.body.Position())), 1.1f);
        // The next pass places its creature at the same origin, so this one has to go first.
        DestroyNow(&bear.body);
    }
    // The hooks are reached through a static function and outlive this test, while the one set
    // above refers to locals of the loop. Left in place, it would write through dead references
    // when a later creature gives up a chase.
    CreatureAI::Hooks() = {};
}

TEST_F(CreatureMindTest, AStrikerTurnsItAndAShotTurnsItOnWhoeverFiredIt) {
    // The hero at z = 6 is 26 m away, beyond the sensor's 12, so he cannot become the target by
    // being seen.
    const Fighter bear = PlaceCreature("", {0, 0, -20});
    const Fighter archer = Place("hero 'Archer'", {5, 0, -25});
    GameObject& arrow = Spawn(R"(return object "Arrow" { layer = "Projectile", ProjectileStatus {} })");
    arrow.GetComponent<ProjectileStatus>()->SetAttacker(&archer.GetCharacter());
    GameObject& rock = Spawn(R"(return object "Rock" {})");

    // No tick runs between the blows and the checks, so the target must be set within Damage
    // itself. Each blow that counts replaces the target before it, first the archer and then the
    // hero.
    Mind(bear).Damage(5, AttackerKind::Player, &rock);
    EXPECT_EQ(Mind(bear).CurrentTarget(), nullptr) << "a thing on no fighter's layer is nobody";
    Mind(bear).Damage(5, AttackerKind::Player, &arrow);
    EXPECT_EQ(Mind(bear).CurrentTarget(), &archer.body);
    // A body that strikes directly counts only on the striker layer; the arrow gets by without it
    // because its ProjectileStatus names the archer.
    m_hero.body.SetLayer(CreatureAI::STRIKER_LAYER);
    Mind(bear).Damage(5, AttackerKind::Player, &m_hero.body);
    EXPECT_EQ(Mind(bear).CurrentTarget(), &m_hero.body);
    EXPECT_EQ(Mind(bear).State(), CreatureState::Chase);
}

TEST_F(CreatureMindTest, ItNeverGoesForTheDeadAndDropsATargetThatDies) {
    m_hero.GetCharacter().Kill();
    const Fighter bear = PlaceCreature("");
    RunFor(0.5f);
    EXPECT_EQ(Mind(bear).CurrentTarget(), nullptr);

    const Fighter other = Place("hero 'Other'", {0, 0, 4});
    ASSERT_TRUE(RunUntil([&] { return Mind(bear).CurrentTarget() == &other.body; }, 1.0f));
    other.GetCharacter().Kill();
    Tick();
    EXPECT_EQ(Mind(bear).CurrentTarget(), nullptr);
    EXPECT_NE(Mind(bear).State(), CreatureState::Chase);
}

TEST_F(CreatureMindTest, ItsHomeMovesWithTheWorldsOrigin) {
    m_hero.body.SetPosition({0, 0, 30});
    const Fighter bear = PlaceCreature("chaseLimit = 'FromStart', maxChaseDistance = 4", {3, 0, 3});
    const std::vector<GameObject*> world{&bear.body, &m_hero.body};
    // The shift takes the home from x = 3 to 3 - 500 = -497. A home left behind would put the
    // creature 500 m from its start, far over its limit of 4, and it would break off every chase.
    Scenes::ShiftOrigin({-500, 0, 0}, world);
    Tick();
    EXPECT_EQ(Mind(bear).Home(), Vec3(-497, 0, 3));
    EXPECT_LT(Mind(bear).ChaseDistance(), 0.1f) << "it has not gone anywhere";
}

TEST_F(CreatureMindTest, StatusEffectsHoldOrSlowItAndAStunThatEndsOnTheDeadLeavesItFrozen) {
    const Fighter bear = PlaceCreature("runSpeed = 5", {0, 0, -20}, "StatusEffectCreatureAI { canBeKnocked = false }");
    auto& status = *bear.body.GetComponent<StatusEffectCreatureAI>();
    Animator& animator = bear.GetAnimator();

    // The argument is a percentage to take off: 30 leaves a factor of 0.7, so the run speed of 5
    // becomes 3.5. Ending the effect must bring back the exact starting values.
    EXPECT_TRUE(status.OnSlowDownBegin(nullptr, 30));
    EXPECT_FLOAT_EQ(animator.Speed(), 0.7f);
    EXPECT_FLOAT_EQ(Mind(bear).RunSpeed(), 3.5f);
    status.OnSlowDownEnd();
    EXPECT_FLOAT_EQ(animator.Speed(), 1.0f);
    EXPECT_FLOAT_EQ(Mind(bear).RunSpeed(), 5.0f);

    EXPECT_FALSE(status.OnKnockDownBegin(nullptr, {}));
    EXPECT_FALSE(Mind(bear).IsFrozen());
    EXPECT_TRUE(status.OnStunBegin(nullptr));
    EXPECT_TRUE(animator.GetBool("isStunned") && Mind(bear).IsFrozen() && Mind(bear).IsStopped());
    // The agent is switched off while the stun still holds. The end of the stun then clears the
    // animator's flag but must not unfreeze the mind.
    Mind(bear).SetNavigationAgentEnabled(false);
    status.OnStunEnd();
    EXPECT_FALSE(animator.GetBool("isStunned"));
    EXPECT_TRUE(Mind(bear).IsFrozen()) << "a creature without its agent stays as it was";
}

/// A defender who is struck by creatures: 40 % physical reduction and a block that takes 60 %.
class CreatureDamageTest : public AITest {
protected:
    GameObject& m_defender = Spawn(R"(return object "Defender" {
        GenericCharacter { faction = "Player", stats = { maxHealth = 100, armor = 334, blockReduction = 60 } },
        CreaturePlayerHealth {}, CreatureAIPlayerDamage {},
    })");
    // Both references are looked up on m_defender, so they have to be declared after it: members
    // are initialised in the order of their declaration.
    Character& m_character = *m_defender.GetComponent<Character>();
    CreatureAIPlayerDamage& m_damage = *m_defender.GetComponent<CreatureAIPlayerDamage>();

    CreatureDamageTest() { Tick(); }
};

TEST_F(CreatureDamageTest, AHitIsReducedByArmourAndByABlockFromAnySideButBehind) {
    struct Case {
        int damage;
        bool blocking;
        std::optional<Vec3> attackerAt;  ///< none: the defender itself, as the game leaves it
        int taken;
    };
    const Fighter bear = Place("hero 'Bear'");
    // A hit of 25 loses 40 % to armour and leaves 15; a block takes 60 % of that and leaves 6.
    // From behind, at z = -3, the block does nothing and 15 stays. A defender named as its own
    // attacker has no direction to be struck from, and its block still counts. The rows with 1 pin
    // the smallest hit: 1 with a block, 0 without.
    for (const Case& test : {Case{25, false, {}, 15}, Case{25, true, {}, 6}, Case{25, true, Vec3{0, 0, 3}, 6},
                             Case{25, true, Vec3{0, 0, -3}, 15}, Case{1, true, {}, 1}, Case{1, false, {}, 0}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", test.damage, test.blocking, test.attackerAt.has_value()));
        m_character.SetIsBlocking(test.blocking);
        if (test.attackerAt) bear.body.SetPosition(*test.attackerAt);
        m_damage.SetAttacker(test.attackerAt ? &bear.GetCharacter() : &m_character);
        EXPECT_EQ(m_damage.DamageVelmorian(test.damage), test.taken);
    }
}

TEST_F(CreatureDamageTest, ADealtHitFeedsBothCountsAndNothingArrivesWithoutTheCreaturesView) {
    std::vector<CombatTextSystem::Text> texts;
    Spawn("return object 'Text' { CombatTextSystem {} }")
        .GetComponent<CombatTextSystem>()
        ->Shown.Add(nullptr, [&](const CombatTextSystem::Text& text) { texts.push_back(text); });
    auto& health = *m_defender.GetComponent<CreaturePlayerHealth>();
    int deaths = 0;
    health.Died.Add(nullptr, [&] { ++deaths; });
    m_damage.SendPlayerDamage(25, &m_defender, nullptr, true);
    EXPECT_EQ(m_character.Health(), 85);
    EXPECT_EQ(health.Health(), 85);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].amount, 15);
    EXPECT_TRUE(texts[0].isCritical && texts[0].isPlayerDamage && !texts[0].isHealing);
    // Armour leaves 600 of each 1000, so the first blow kills and the second lands on the dead:
    // Died must not fire again, though both blows still show a text, which makes three with the
    // first hit.
    m_damage.SendPlayerDamage(1000, &m_defender, nullptr, true);
    m_damage.SendPlayerDamage(1000, &m_defender, nullptr, true);
    EXPECT_EQ(deaths, 1);

    // Full health again, so that any loss would show. Without the CreaturePlayerHealth a hit comes
    // to 0, even though the Character is still there to be hurt.
    m_character.SetHealth(100);
    DestroyNow(&health);
    EXPECT_EQ(m_damage.DamageVelmorian(25), 0);
    m_damage.SendPlayerDamage(25, &m_defender, nullptr, false);
    EXPECT_EQ(m_character.Health(), 100);
    EXPECT_EQ(texts.size(), 3u) << "nothing taken, nothing shown";
}

}
}
