/*
 * Sets bare companions beside the real hero and checks how they join his party, fight, die, rise
 * and come through a save. Messages sent to a body stand for the dialogue, senses and animation
 * that would otherwise trigger each step. Most results are read from the companion's working
 * memory, which is brought up to date by a tick, so a test that changes the scene ticks before it
 * looks. The hero belongs to the fixture and is shared by all companions of a test.
 */
#include "engine/ai/AIRig.h"
#include "engine/ai/PerceptionEntity.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterMover.h"
#include "game/ai/frame/AttackHarness.h"
#include "game/ai/humanoids/AIControllerCompanionMelee.h"
#include "game/combat/hits/CombatController.h"
#include "game/player/HeroTest.h"
#include "game/world/saving/ComponentRecords.h"

namespace Velmorian {
namespace {

/// Bare companions and bandits, without figures or trees, beside the real hero, whose formation has a place on either
/// side of him.
class CompanionTest : public HeroTest {
protected:
    // Refers to the body without owning it. The accessors dereference what they find, so the
    // companion controller may be asked for only on a companion, not on a bandit.
    struct Fighter {
        GameObject& body;

        Character& GetCharacter() const { return *body.GetComponent<Character>(); }
        CombatController& Combat() const { return *body.GetComponent<CombatController>(); }
        Animator& GetAnimator() const { return *body.GetComponentInChildren<Animator>(); }
        WorkingMemory& Memory() const { return body.GetComponentInChildren<AIRig>()->Memory(); }
        AIControllerCompanionMelee& Companion() const { return *body.GetComponent<AIControllerCompanionMelee>(); }

        void Sees(std::initializer_list<Fighter> others) const {
            AspectList& detected = Memory().EditAspects("detectedCharacters");
            detected.clear();
            for (const Fighter& other : others) detected.push_back({nullptr, other.body});
            body.SendMessage("OnValidateOpponents");
        }
        void Dies() const {
            GetCharacter().Kill();
            body.SendMessage("OnDead");
        }
    };

    // Any kind but "companion" is built as a bandit. The extra parts are Lua source, and the
    // default "false" adds no component, so such a fighter has no attack harness. Braces are
    // doubled because this text is itself the format string.
    Fighter Place(std::string_view kind, Vec3 position, std::string_view parts = "false") {
        const bool isCompanion = kind == "companion";
        GameObject& body =
            Spawn(fmt::format(R"(
            local lookup = AnimationSyncLookup {{ keys = {{ "slash" }}, values = {{ 0 }} }}
            return object "{0}" {{
              tag = "{1}", layer = "{1}",
              GenericCharacter {{ faction = "{2}", stats = {{ maxHealth = 120, maxEnergy = 40 }} }},
              CharacterMover {{}}, AICombatController {{}}, {3},
              {4} {{ attackToHitLookup = lookup, attackToBlockLookup = lookup }},
              object "Model" {{ Animator {{}} }},
              object "AI" {{ AIRig {{ modules = {{ {5}, AISharedStatusModule {{}} }} }}, PerceptionEntity {{}} }},
            }})",
                              kind, isCompanion ? "Companion" : "Enemy", isCompanion ? "Companion" : "Bandit", parts,
                              isCompanion ? "AIControllerCompanionMelee" : "AIControllerMelee",
                              isCompanion ? "AICompanionMeleeCombatModule {}, AICompanionFollowModule {}"
                                          : "AIEnemyMeleeCombatModule {}"));
        body.SetPosition(position);
        return {body};
    }

    // Null means that it follows no one, whether it was refused, has left or never asked.
    const GameObject* FollowedBy(const Fighter& companion) const { return companion.Memory().GetObject("player"); }

    GameObject& m_hero = Hero().Owner();
};

TEST_F(CompanionTest, JoinsWhileThePartyHasRoomAndIsGivenAPlaceThatTheOthersCloseUpOn) {
    const Fighter first = Place("companion", {2, 0, 0}), second = Place("companion", {4, 0, 0}),
                  third = Place("companion", {6, 0, 0});
    for (const Fighter& companion : {first, second, third}) companion.body.SendMessage("OnStartFollowPlayer");
    EXPECT_EQ(FollowedBy(first), &m_hero);
    EXPECT_EQ(FollowedBy(second), &m_hero);
    EXPECT_EQ(FollowedBy(third), nullptr) << "a third joined a party of two";
    // The first to join stands on the hero's left, and the second gets the same place mirrored to
    // his right.
    const Vec3 left = first.Companion().FollowOffset();
    EXPECT_LT(left.x, 0.0f);
    EXPECT_EQ(second.Companion().FollowOffset(), Vec3(-left.x, left.y, left.z));

    // It already follows, so this must not take a second place: the one stop after it has to free
    // everything it held.
    first.body.SendMessage("OnStartFollowPlayer");
    first.body.SendMessage("OnStopFollowPlayer");
    // The third was never let in, so its leaving must not disturb the others.
    third.body.SendMessage("OnStopFollowPlayer");
    EXPECT_EQ(FollowedBy(first), nullptr);
    EXPECT_EQ(FollowedBy(third), nullptr);
    // The second has moved over from the right to the place that the first gave up, which leaves
    // room for one more.
    EXPECT_EQ(second.Companion().FollowOffset(), left);
    third.body.SendMessage("OnStartFollowPlayer");
    EXPECT_EQ(FollowedBy(third), &m_hero);
}

TEST_F(CompanionTest, KnowsItsPlaceInTheHerosFrameAndHowFarAwayHeIsSeenFromAbove) {
    const Fighter companion = Place("companion", {0, 0, 0});
    // One to his right and two behind him. With the turn below, that is -1 along Z and -2 along X,
    // so from (10, 10) the place is at x = 8, z = 9.
    companion.Companion().SetFollowOffset({1, 0, -2});
    m_hero.SetPosition({10, 0, 10});
    m_hero.SetRotation(Euler(0.0f, 90.0f, 0.0f));
    companion.body.SetPosition({10, 0, 4});
    Tick();
    // Facing +X, his right is -Z and his back -X.
    const Vec3 target = companion.Memory().GetVector("playerFollowTarget");
    EXPECT_NEAR(target.x, 8.0f, 1e-4f);
    EXPECT_NEAR(target.z, 9.0f, 1e-4f);
    // Raised by 5 and still 6 away on the ground: a distance that counted height would be about
    // 7.8.
    companion.body.SetPosition({10, 5, 4});
    Tick();
    EXPECT_NEAR(companion.Memory().GetFloat("distanceToPlayer"), 6.0f, 0.05f);
    EXPECT_EQ(FollowedBy(companion), nullptr) << "the place is published whether it follows or not";
}

TEST_F(CompanionTest, TalksOnlyOutOfCombatAndAlive) {
    const Fighter companion = Place("companion", {0, 0, 0});
    const Fighter bandit = Place("bandit", {0, 0, 4});
    EXPECT_TRUE(companion.Companion().CanStartConversation());
    companion.Companion().OnConversationStart();
    EXPECT_TRUE(companion.Memory().GetBool("isInConversation"));
    companion.Companion().OnConversationEnd();
    EXPECT_FALSE(companion.Memory().GetBool("isInConversation"));

    companion.Sees({bandit});
    Tick();
    EXPECT_FALSE(companion.Companion().CanStartConversation());
    companion.Dies();
    Tick();
    // The fight is over by now, so the refusal that follows can come only from its being dead.
    EXPECT_FALSE(companion.Memory().GetBool("isInCombat"));
    EXPECT_FALSE(companion.Companion().CanStartConversation()) << "a corpse offers to talk";
}

TEST_F(CompanionTest, KeepsItsSlotOnABusyOpponentAndDropsALostOneWithoutASearch) {
    const Fighter companion = Place("companion", {0, 0, 0}, "require 'lib/ai/harness'");
    const Fighter bandit = Place("bandit", {0, 0, 3}, "require 'lib/ai/harness'");
    // The hero is registered first, so the bandit is busy with him and the companion is its second
    // enemy, not its target. The two assertions below make sure of this before anything is
    // concluded from it.
    bandit.Combat().OnRegisterEnemy(&Hero().GetCharacter());
    companion.Sees({bandit});
    Tick(2);
    ASSERT_EQ(bandit.Combat().EnemyCount(), 2);
    ASSERT_NE(bandit.Combat().CurrentTarget(), &companion.GetCharacter());
    EXPECT_EQ(companion.Memory().GetInt("opponentAttackSlot"), 0);
    // The companion counts as active because it holds a slot, even though the bandit is fighting
    // someone else.
    EXPECT_TRUE(companion.Memory().GetBool("isActiveTarget"));
    auto& harness = *bandit.body.GetComponent<AttackHarness>();
    EXPECT_EQ(companion.Memory().GetVector("opponentFront"), harness.GetAttackSlotPosition(0));

    companion.Sees({});
    Tick();
    EXPECT_EQ(companion.Memory().GetObject("opponent"), nullptr);
    EXPECT_FALSE(companion.Memory().GetBool("goToLastKnowPosition"));
    EXPECT_FALSE(companion.Memory().GetBool("isInCombat"));
    int slot = -1;
    // Being handed slot 0 again shows that it was freed. The call really occupies the slot, so
    // nothing after it may expect a free one.
    EXPECT_TRUE(harness.OccupyAttackSlot(slot) && slot == 0) << "the slot was kept after the fight";
}

TEST_F(CompanionTest, OnlyTheDeadGetUpAndTheyRiseWithEverythingButTheirVisibility) {
    const Fighter companion = Place("companion", {0, 0, 0});
    Character& character = companion.GetCharacter();
    const Animator& animator = companion.GetAnimator();
    // One point is left, and 10 of 40 energy after the next line, so both have something to regain
    // when it rises.
    character.TakeDamage(nullptr, character.Health() - 1);
    character.ConsumeEnergy(30);
    companion.Companion().Resurect();
    EXPECT_FALSE(animator.GetBool("Resurect")) << "one with health left was raised";

    companion.Dies();
    EXPECT_TRUE(companion.Companion().IsDead());
    EXPECT_TRUE(companion.body.HasTag("Untagged") && companion.body.Layer() == 0);
    // Set by hand, so that the check after rising has something to see cleared.
    companion.Memory().Set("isDead", true);
    companion.Companion().Resurect();
    EXPECT_TRUE(animator.GetBool("Resurect"));
    // Rising takes two steps: the call above raises the animator's flag, and this message, sent
    // here by the test, gives back health, energy, tag, layer and movement.
    companion.body.SendMessage("OnResurected");

    EXPECT_EQ(character.Health(), 120);
    EXPECT_EQ(character.Energy(), 40);
    EXPECT_TRUE(companion.body.HasTag("Companion") && companion.body.Layer() == 11);
    EXPECT_FALSE(companion.Memory().GetBool("isDead"));
    EXPECT_TRUE(companion.body.GetComponent<CharacterMover>()->IsEnabled());
    // It can walk again but still cannot be perceived; rising alone does not bring that back.
    EXPECT_FALSE(companion.body.GetComponentInChildren<PerceptionEntity>()->IsEnabled());
}

TEST_F(CompanionTest, RisenBesideTheOpponentItFellToItStandsAtThatOpponentUntilItLooksAgain) {
    // Without a harness on the opponent, and with its marker forgotten at death, nothing else says where to stand.
    const Fighter companion = Place("companion", {0, 0, 0});
    const Fighter bandit = Place("bandit", {0, 0, 3});
    companion.Sees({bandit});
    Tick();
    companion.Dies();
    companion.body.SendMessage("OnResurected");
    // Moved after the companion rose, and with no new look around, so the expected point can only
    // come from the opponent's present position and not from one remembered at (0, 0, 3).
    bandit.body.SetPosition({2, 0, 5});
    Tick();
    EXPECT_EQ(companion.Memory().GetVector("opponentFront"), Vec3(2, 0, 5));
}

TEST_F(CompanionTest, ASaveKeepsWhetherItFollowedAndItRejoinsTheHeroOfTheRestoredScene) {
    const Fighter follower = Place("companion", {2, 0, 0}), stayer = Place("companion", {4, 0, 0});
    follower.body.SendMessage("OnStartFollowPlayer");
    const auto kept = follower.Companion().Save(SavePass::Active);
    const auto left = stayer.Companion().Save(SavePass::Active);
    // This gives the left place back after the record was made. Otherwise the restored companion
    // would join second, on the right, and the last check would fail.
    follower.body.SendMessage("OnStopFollowPlayer");

    // A new body takes the record, so what it knows of the hero must come from loading and not
    // from having followed him before.
    const Fighter restored = Place("companion", {2, 0, 0});
    restored.Companion().Load(*kept);
    stayer.Companion().Load(*left);
    Tick();
    EXPECT_EQ(FollowedBy(restored), &m_hero);
    EXPECT_EQ(FollowedBy(stayer), nullptr);
    EXPECT_LT(restored.Companion().FollowOffset().x, 0.0f) << "it took no place in the party";
}

}
}
