/*
 * Checks how a hare picks a predator, panics, is struck by status effects and dies. Enemies
 * registered in its combat controller and the predator in its memory are kept apart: losing sight
 * clears the first on both sides but leaves the second, so fear outlasts the fight. Sees, IsHitBy
 * and messages set things off, and the frames run by Tick or RunFor update the distance and let
 * the panic expire.
 */
#include "AITest.h"

#include "engine/ai/PerceptionEntity.h"
#include "game/ai/creatures/CreatureControllerPassive.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/status/IStatusEffectHandler.h"

namespace Velmorian {
namespace {

// Needs the shared builders in front of it, as it calls fighter and with. The panic of 1 second
// and the runSpeed of 8 are the base of the numbers in the tests, and speedParameters names the
// memory value that a slow-down changes.
constexpr const char* HARE = R"(
    local function hare(name, fields)
      return fighter(name, "Prey_ForestRodent", {
          CombatController {}, CreatureControllerPassive(with({ speedParameters = { "runSpeed" } }, fields or {})),
          object "Hitbox" { CapsuleCollider {}, CharacterHitbox {} },
        }, {
          modules = { CreaturePassiveCombatModule {}, CreaturePassiveAnimationModule {}, CreatureSharedStatusModule {} },
          memory = { panicDuration = 1, runSpeed = 8 },
        })
    end
)";

class PreyTest : public AITest {
protected:
    Fighter Make(std::string_view expression, Vec3 position = {}) {
        GameObject& body = Spawn(fmt::format("{} {} return {}", BUILDERS, HARE, expression));
        body.SetPosition(position);
        return {body};
    }

    static GameObject* Predator(const Fighter& prey) { return prey.Memory().GetObject("predator"); }
    // True only if each side has registered the other, so a one-sided entry fails the check.
    static bool AreFoes(const Fighter& a, const Fighter& b) {
        return a.Combat().IsRegistered(&b.GetCharacter()) && b.Combat().IsRegistered(&a.GetCharacter());
    }

    Fighter m_hare = Make("hare 'Hare'");
    Fighter m_hero = Place("hero 'Hero'", {0, 0, 9});
    Fighter m_wolf = Place("wolf 'Wolf'", {4, 0, 0});
};

TEST_F(PreyTest, TheFirstEnemyInViewBecomesThePredatorButEveryBlowNamesItsStriker) {
    Tick();
    EXPECT_EQ(Predator(m_hare), nullptr);
    EXPECT_EQ(m_hare.Memory().GetFloat("distanceToPredator"), INFINITE);

    const Fighter second = Place("wolf 'Second'", {0, 0, -6});
    // Both become enemies, but only the first in the list becomes the predator, and it stays so
    // below even when the second alone is in view.
    m_hare.Sees({m_wolf, second});
    EXPECT_TRUE(AreFoes(m_hare, m_wolf) && AreFoes(m_hare, second));
    EXPECT_EQ(Predator(m_hare), &m_wolf.body);
    m_hare.Sees({second});
    EXPECT_EQ(Predator(m_hare), &m_wolf.body);

    // A packmate's blow is nothing to run from; a neutral's is.
    m_hare.IsHitBy(Make("hare 'Packmate'"));
    EXPECT_EQ(Predator(m_hare), &m_wolf.body);
    // On the flat this is the root of 9 + 16 = 5 away. The height of 5 must not count; with it the
    // distance would be about 7.07.
    m_hero.body.SetPosition({3, 5, 4});
    m_hare.IsHitBy(m_hero);
    EXPECT_TRUE(AreFoes(m_hare, m_hero));
    EXPECT_EQ(Predator(m_hare), &m_hero.body);
    Tick();
    EXPECT_FLOAT_EQ(m_hare.Memory().GetFloat("distanceToPredator"), 5.0f);
}

TEST_F(PreyTest, ANeutralCountsOnlyWhileItRunsOrPanicsAndIsDroppedOnceOutOfSight) {
    struct Case {
        const char* mood;
        bool fleeing;
        bool panicking;
    };
    for (const Case& c : {Case{"calm", false, false}, Case{"running", true, false}, Case{"panicked", false, true}}) {
        SCOPED_TRACE(c.mood);
        m_hare.Memory().Set("isFleeing", c.fleeing);
        if (c.panicking) m_hare.body.SendMessage("OnStartPanicking");
        m_hare.Sees({m_hero});
        const bool threatened = c.fleeing || c.panicking;
        EXPECT_EQ(AreFoes(m_hare, m_hero), threatened);
        EXPECT_EQ(Predator(m_hare), threatened ? &m_hero.body : nullptr);
        // The mood is taken back before the hero goes out of sight, so each round starts calm. The
        // predator needs clearing by hand, because losing sight does not remove it.
        m_hare.body.SendMessage("OnStopPanicking");
        m_hare.Memory().Set("isFleeing", false);
        m_hare.Sees({});
        EXPECT_FALSE(m_hare.Combat().IsInCombat() || m_hero.Combat().IsInCombat());
        m_hare.Memory().Set("predator", {});
    }
}

TEST_F(PreyTest, LosingSightOfItsHuntersEndsTheirFightsButNotItsFear) {
    m_hare.Sees({m_wolf});
    EXPECT_TRUE(m_wolf.Combat().IsInCombat());
    m_hare.Sees({});
    // The wolf never saw the hare itself: its entry came from the hare's registration, and so it
    // is the hare that has to take it back.
    EXPECT_EQ(m_hare.Combat().EnemyCount() + m_wolf.Combat().EnemyCount(), 0);
    EXPECT_FALSE(m_wolf.Combat().IsInCombat());
    EXPECT_EQ(Predator(m_hare), &m_wolf.body);
}

TEST_F(PreyTest, PanicRunsOutByItselfOrIsCalledOff) {
    m_hare.body.SendMessage("OnStartPanicking");
    // The panic lasts 1 second: it still holds at 0.9 and is over at 1.1.
    RunFor(0.9f);
    EXPECT_TRUE(m_hare.Memory().GetBool("isPanicked"));
    RunFor(0.2f);
    EXPECT_FALSE(m_hare.Memory().GetBool("isPanicked"));

    m_hare.body.SendMessage("OnStartPanicking");
    m_hare.body.SendMessage("OnStopPanicking");
    Tick();
    EXPECT_FALSE(m_hare.Memory().GetBool("isPanicked"));
    EXPECT_EQ(m_hare.Memory().GetFloat("panicEndTime"), 0.0f);
}

TEST_F(PreyTest, ACarcassIsForgottenAndUnseenButStillMeasuresItsPredatorAndPanic) {
    m_hare.Sees({m_wolf});
    m_hare.body.SendMessage("OnStartPanicking");
    m_hare.Dies();
    EXPECT_EQ(m_wolf.Combat().EnemyCount(), 0);
    // Others forget the carcass, but its own list keeps the wolf.
    EXPECT_EQ(m_hare.Combat().EnemyCount(), 1);
    EXPECT_FALSE(m_hare.body.GetComponentInChildren<PerceptionEntity>()->IsEnabled());
    EXPECT_FALSE(m_hare.body.Find("Hitbox")->IsActiveSelf());
    EXPECT_EQ(m_hare.body.Layer(), 0);
    EXPECT_TRUE(m_hare.body.HasTag("Untagged"));

    // A living hare would register the hero here, since the panic is still running and makes a
    // neutral count. A dead one must not.
    m_hare.Sees({m_hero});
    EXPECT_EQ(m_hero.Combat().EnemyCount(), 0);
    m_wolf.body.SetPosition({0, 0, 7});
    // Longer than the panic of 1 second, so the end of the panic and the new distance are both
    // read after death.
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(m_hare.Memory().GetFloat("distanceToPredator"), 7.0f);
    EXPECT_FALSE(m_hare.Memory().GetBool("isPanicked"));
}

TEST_F(PreyTest, StatusEffectsStunOnlyWhereAllowedAndAKnockDownNamesItsThrower) {
    for (const bool allowed : {true, false}) {
        const Fighter hare = Make(fmt::format("hare('H', {{ canBeStunned = {} }})", allowed));
        auto& handler = *hare.body.GetComponent<IStatusEffectHandler>();
        EXPECT_EQ(handler.OnStunBegin(nullptr), allowed);
        EXPECT_EQ(hare.GetAnimator().GetBool("IsStunned"), allowed);
        handler.OnStunEnd();
        EXPECT_FALSE(hare.GetAnimator().GetBool("IsStunned"));
    }

    auto& handler = *m_hare.body.GetComponent<IStatusEffectHandler>();
    EXPECT_TRUE(handler.OnKnockDownBegin(&m_wolf.GetCharacter(), {}));
    EXPECT_TRUE(m_hare.Memory().GetBool("isKnockedDown"));
    // The hare has not seen the wolf in this test; being thrown by it is enough to make it the
    // predator.
    EXPECT_EQ(Predator(m_hare), &m_wolf.body);

    handler.OnSlowDownBegin(nullptr, 50);
    // A slow-down of 50 takes 8 down to 2, not to 4, and its end brings back exactly 8.
    EXPECT_FLOAT_EQ(m_hare.Memory().GetFloat("runSpeed"), 2.0f);
    handler.OnSlowDownEnd();
    EXPECT_EQ(m_hare.Memory().GetFloat("runSpeed"), 8.0f);
}

TEST_F(PreyTest, ItMovesOffOnlyPastAFifthOfAStepAndFlinchesOnlyFromAStaggeringBlow) {
    Animator& animator = m_hare.GetAnimator();
    // The size of the input counts, not its sign, and the limit itself is still standing: 0.2 does
    // not move, -0.25 does.
    for (const auto& [input, moving] : {std::pair(0.2f, false), {-0.25f, true}, {0.5f, true}}) {
        animator.SetFloat("MoveInput", input);
        Tick();
        EXPECT_EQ(animator.GetBool("ShouldMove"), moving) << input;
    }

    // The harmless blow comes first, as the trigger set by a staggering one would still be there
    // for the second check.
    for (const bool staggers : {false, true}) {
        m_hare.body.SendMessage("OnHitByAttack",
                                AttackHitInfo{m_hero.GetCharacter(), m_hero.body.Position(), {}, {}, staggers, true});
        EXPECT_EQ(animator.GetBool("Hit"), staggers);
    }
}

}
}
