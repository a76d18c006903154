/*
 * Checks whom a townsperson takes for its pursuer, when it and the hero count as fighting each
 * other, and how long its panic lasts. The choice lands in the AI memory under "pursuer", while
 * the fight is registered in the combat controllers of both sides, so the tests look at both
 * places. The fixture puts the villager at the origin and the hero four units ahead of it.
 */
#include "AITest.h"

#include "engine/ai/PerceptionEntity.h"
#include "game/ai/humanoids/AIControllerPassive.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/status/IStatusEffectHandler.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {
namespace {

constexpr const char* TOWNSPERSON = R"(
    local function townsperson(name)
      return object(name) {
        GenericCharacter { faction = "TownNPC", stats = { maxHealth = 50 } },
        CharacterMover {}, CombatController {}, AIControllerPassive {},
        object "Model" { Animator {} },
        object "Hitbox" { CharacterHitbox {} },
        object "AI" { AIRig { modules = { AIPassiveCombatModule {} }, memory = { panickedDuration = 5 } }, PerceptionEntity {} },
      }
    end
    local function bandit(name) return fighter(name, "Bandit", { CombatController {} }, {}) end
)";

class TownsfolkTest : public AITest {
protected:
    Fighter Make(std::string_view expression, Vec3 position = {}) {
        // A Lua local can be seen only by the text below it in the same chunk, so the builders
        // come first and the expression last.
        GameObject& body = Spawn(fmt::format("{} {} return {}", BUILDERS, TOWNSPERSON, expression));
        body.SetPosition(position);
        return {body};
    }
    Fighter Townsperson(std::string_view name) { return Make(fmt::format("townsperson '{}'", name)); }
    Fighter Bandit(std::string_view name) { return Make(fmt::format("bandit '{}'", name)); }

    Fighter m_hero = Place("hero 'Hero'", {0, 0, 4});
    Fighter m_villager = Townsperson("Villager");

    GameObject* Pursuer(const Fighter& who) const { return who.Memory().GetObject("pursuer"); }
};

TEST_F(TownsfolkTest, ANeutralInViewCountsOnlyWhileItFleesOrPanicsAndThenOnBothSides) {
    struct Case {
        const char* mood;
        bool fleeing, panicked, registered;
    };
    for (const Case& c :
         {Case{"calm", false, false, false}, Case{"fleeing", true, false, true}, Case{"panicked", false, true, true}}) {
        SCOPED_TRACE(c.mood);
        m_villager.Memory().Set("isFleeing", c.fleeing);
        m_villager.Memory().Set("isPanicked", c.panicked);
        m_villager.Sees({m_hero});
        EXPECT_EQ(m_villager.Combat().IsRegistered(&m_hero.GetCharacter()), c.registered);
        EXPECT_EQ(m_hero.Combat().IsRegistered(&m_villager.GetCharacter()), c.registered);
        EXPECT_EQ(Pursuer(m_villager), c.registered ? &m_hero.body : nullptr);
        // Seeing someone fills only an empty pursuer, so the slot is emptied for the next case.
        // The registrations are left as they are, which is why the calm case, expecting none, has
        // to run first.
        m_villager.Memory().Set("pursuer", {});
    }

    // Once it has calmed down and does not see the hero any more, the hero's fight is over.
    m_villager.Memory().Set("isPanicked", false);
    m_villager.Sees({});
    EXPECT_EQ(m_hero.Combat().EnemyCount(), 0);
    EXPECT_EQ(m_villager.Combat().EnemyCount(), 0);
}

TEST_F(TownsfolkTest, AnEnemyIsAlwaysKeptAndAHitReplacesThePursuerWhereValidationOnlyFillsAnEmptyOne) {
    const Fighter bandit = Bandit("Bandit");
    m_villager.Sees({bandit});
    EXPECT_EQ(Pursuer(m_villager), &bandit.body);

    m_villager.IsHitBy(m_hero);
    EXPECT_EQ(Pursuer(m_villager), &m_hero.body);
    EXPECT_TRUE(m_hero.Combat().IsRegistered(&m_villager.GetCharacter()));
    m_villager.Sees({bandit, m_hero});
    // The bandit comes first in the list, but the pursuer is already set and stays.
    EXPECT_EQ(Pursuer(m_villager), &m_hero.body);

    Tick();
    EXPECT_FLOAT_EQ(m_villager.Memory().GetFloat("distanceToPursuer"), 4.0f);
    m_villager.body.SendMessage("ClearPursuer");
    Tick();
    // With no pursuer the distance is infinite rather than 0, so that nobody seems to be right
    // beside the villager.
    EXPECT_EQ(m_villager.Memory().GetFloat("distanceToPursuer"), INFINITE);
}

TEST_F(TownsfolkTest, PanicLastsItsDurationAndAnotherCallStartsItAgain) {
    m_villager.body.SendMessage("OnBeginPanicking");
    // The duration is 5 s. Four seconds in, the second call starts it again; at 8 s in all, past
    // the first end, the panic still holds, and 15 frames later, 5.5 s after the second call, it
    // is over.
    Tick(40, 0.1f);
    EXPECT_TRUE(m_villager.Memory().GetBool("isPanicked"));
    m_villager.body.SendMessage("OnBeginPanicking");
    Tick(40, 0.1f);
    EXPECT_TRUE(m_villager.Memory().GetBool("isPanicked"));
    Tick(15, 0.1f);
    EXPECT_FALSE(m_villager.Memory().GetBool("isPanicked"));
}

TEST_F(TownsfolkTest, OnlyOnlookersWhoSeeTheAttackerTakeItForAPursuer) {
    const Fighter witness = Townsperson("Witness");
    const Fighter looksAway = Townsperson("LooksAway");
    // The detection is written straight into the memory, without Sees, so a pursuer found below
    // can only have come from OnWitnessAttack.
    witness.Memory().EditAspects("detectedCharacters").push_back({nullptr, m_hero.body});
    for (const Fighter& onlooker : {witness, looksAway})
        onlooker.body.GetComponent<AIControllerPassive>()->OnWitnessAttack(&m_hero.body);
    EXPECT_EQ(Pursuer(witness), &m_hero.body);
    EXPECT_EQ(Pursuer(looksAway), nullptr);
}

TEST_F(TownsfolkTest, TheDeadTakeNoNewOpponentAndLeaveNobodyInCombat) {
    m_villager.IsHitBy(m_hero);
    m_villager.Dies();
    EXPECT_EQ(m_hero.Combat().EnemyCount(), 0);
    EXPECT_FALSE(m_villager.body.Find("Hitbox")->IsActive());
    EXPECT_TRUE(m_villager.body.Layer() == 0 && m_villager.body.HasTag("Untagged"));

    // A blow between the killing one and the death message must not pull another attacker into a fight with a corpse.
    const Fighter late = Place("hero 'Late'");
    m_villager.IsHitBy(late);
    m_villager.Sees({Bandit("Bandit")});
    EXPECT_EQ(late.Combat().EnemyCount(), 0);
    EXPECT_FALSE(m_villager.Combat().IsRegistered(&late.GetCharacter()));
    // The old pursuer stays in the memory after death; neither the late blow nor the sighting
    // replaces it.
    EXPECT_EQ(Pursuer(m_villager), &m_hero.body);
}

TEST_F(TownsfolkTest, StatusEffectsMoveTheAnimatorAndTheFallenDoNotGetUp) {
    // A cast to a reference throws if the controller does not implement the interface, where a
    // pointer cast would give null.
    auto& handler = dynamic_cast<IStatusEffectHandler&>(*m_villager.body.GetComponent<AIControllerPassive>());
    Animator& animator = m_villager.GetAnimator();
    for (const auto& [percentage, speed] : {std::pair{30, 0.7f}, {150, 0.0f}, {-20, 1.0f}}) {
        EXPECT_TRUE(handler.OnSlowDownBegin(nullptr, percentage));
        EXPECT_FLOAT_EQ(animator.Speed(), speed) << percentage;
    }
    EXPECT_TRUE(handler.OnStunBegin(nullptr) && animator.GetBool("IsStunned"));
    handler.OnStunEnd();
    EXPECT_FALSE(animator.GetBool("IsStunned"));

    EXPECT_TRUE(handler.OnKnockDownBegin(nullptr, {}));
    handler.OnKnockDownEnd();
    EXPECT_FALSE(animator.GetBool("KnockDown"));
    handler.OnKnockDownBegin(nullptr, {});
    // Death comes before the knock-down ends, so the end call must leave the flag set, or the
    // corpse would get up.
    m_villager.GetCharacter().Kill();
    handler.OnKnockDownEnd();
    EXPECT_TRUE(animator.GetBool("KnockDown"));
}

}
}
