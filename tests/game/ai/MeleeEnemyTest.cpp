/*
 * Drives a bandit's melee AI by hand and checks what reaches its memory, its animator, its combat
 * controller and its opponent's attack slots. Sees, IsHitBy and Dies feed it events, SendMessage
 * stands in for animation events, and Tick runs the frames after which derived values are read.
 * Registration is mutual: a bandit that sees the hero also becomes an enemy in the hero's
 * controller, so several tests look at both sides. The hero stands five units up, which tells
 * distances on the flat from distances in space.
 */
#include "AITest.h"

#include "engine/ai/PerceptionEntity.h"
#include "engine/physics/CharacterMover.h"
#include "game/ai/frame/AIController.h"
#include "game/combat/hits/SwordStatus.h"
#include "game/combat/status/IStatusEffectHandler.h"
#include "game/core/items/EquipableItem.h"

namespace Velmorian {
namespace {

// GoogleTest builds a new fixture object for each test, so kills, spent energy and moved bodies do
// not carry over from one test to the next.
class MeleeEnemyTest : public AITest {
protected:
    // On the flat the hero is 3 from the bandit, in space the root of 25 + 9, about 5.83. Several
    // expected numbers rest on this position, so moving the hero changes them.
    Fighter m_hero = Place("hero 'Hero'", {0, 5, 3});
    Fighter m_bandit = Place("bandit('Bandit', { memory = { blockStaminaCost = 15 } })");

    // Finds the slot by booking one and giving it back at once, so the harness ends as it was. The
    // request starts at 0 and OccupyAttackSlot writes the granted slot back into the variable:
    // with slot 0 taken the result is 1.
    int FirstFreeSlot() const {
        int slot = 0;
        m_hero.Harness().OccupyAttackSlot(slot);
        m_hero.Harness().VacateAttackSlot(slot);
        return slot;
    }
};

TEST_F(MeleeEnemyTest, EngagesOnSightAndStaysAlertAfterLosingItsTargetUntilTheSearchEnds) {
    std::string events;
    m_bandit.Combat().TargetChanged.Add(nullptr, [&] { events += "target "; });
    m_bandit.Combat().CombatStarted.Add(nullptr, [&] { events += "start "; });
    m_bandit.Combat().CombatEnded.Add(nullptr, [&] { events += "end "; });

    // The friend comes first in the list, so the hero can become the target only if a member of
    // the bandit's own faction is passed over.
    m_bandit.Sees({Place("bandit 'Friend'"), m_hero});
    Tick();
    EXPECT_EQ(events, "target start ");
    EXPECT_EQ(m_hero.Combat().CurrentTarget(), &m_bandit.GetCharacter());
    // The height difference of 5 is left out: only the 3 along z counts.
    EXPECT_FLOAT_EQ(m_bandit.Memory().GetFloat("distanceToOpponent"), 3.0f);
    EXPECT_TRUE(m_bandit.GetAnimator().GetBool("EnterCombat"));
    m_bandit.body.SendMessage("OnTakeWeaponFromMountSlot");

    m_bandit.Sees({});
    Tick();
    EXPECT_EQ(m_hero.Combat().EnemyCount(), 0);
    EXPECT_TRUE(m_bandit.Memory().GetBool("isInCombat"));
    EXPECT_EQ(m_bandit.Memory().GetVector("lastKnownOpponentPosition"), m_hero.body.Position());
    // Without an opponent the distance is infinite rather than the last one measured, so a check
    // for being in reach cannot pass on an old value.
    EXPECT_EQ(m_bandit.Memory().GetFloat("distanceToOpponent"), INFINITE);
    // Neither trigger may be set here: the fight has not begun anew, and it is not over while the
    // search lasts.
    EXPECT_FALSE(m_bandit.GetAnimator().GetBool("EnterCombat") || m_bandit.GetAnimator().GetBool("EnterExploration"));

    // Emptied so that the next comparison sees only what happens once the search flag is cleared.
    // That flag holds the fight open, and the tick after it drops raises the end.
    events.clear();
    m_bandit.Memory().Set("goToLastKnowPosition", false);
    Tick();
    EXPECT_EQ(events, "end ");
    EXPECT_TRUE(m_bandit.GetAnimator().GetBool("EnterExploration"));
}

// Only the part of the opponent's radius that exceeds the bandit's own is taken off. Were the
// bandit's radius 0.5, the beast of 1.5 would be at 3 - (1.5 - 0.5) = 2, while an equal or smaller
// radius leaves the 3 between the centres.
TEST_F(MeleeEnemyTest, ItsReachIsMeasuredToTheEdgeOfAnOpponentBroaderThanItself) {
    auto* mover = m_hero.body.GetComponent<CharacterMover>();
    if (!mover) mover = &m_hero.body.AddComponent<CharacterMover>();
    const float own = m_bandit.body.GetComponent<CharacterMover>()->Radius();
    struct Case {
        float radius, distance;
    };
    // Three metres apart: a beast as broad as the dragon is within a sword's reach; a slighter man is not nearer.
    for (const Case& each : {Case{1.5f, 3.0f - (1.5f - own)}, Case{own, 3.0f}, Case{0.2f, 3.0f}}) {
        mover->SetRadius(each.radius);
        // Seen again in each round, so that the tick measures with the radius just set.
        m_bandit.Sees({m_hero});
        Tick();
        EXPECT_FLOAT_EQ(m_bandit.Memory().GetFloat("distanceToOpponent"), each.distance) << each.radius;
    }
}

TEST_F(MeleeEnemyTest, AnAlertStartsTheFightOnceAndOutlastsTheEnemiesUntilItIsCalledOff) {
    // The cast to a reference throws if the bandit's controller is of another type, so the test
    // cannot go on with the wrong one.
    auto& combat = dynamic_cast<AICombatController&>(m_bandit.Combat());
    std::string events;
    combat.CombatStarted.Add(nullptr, [&] { events += "start "; });
    combat.CombatEnded.Add(nullptr, [&] { events += "end "; });
    const Fighter other = Place("hero 'Other'");
    const Fighter corpse = Place("hero 'Corpse'");
    corpse.GetCharacter().Kill();

    combat.SetIsAlerted(true);
    // The repeated call must not raise a second start; the event string is compared further down,
    // after the enemies have come and gone as well.
    combat.SetIsAlerted(true);
    EXPECT_TRUE(combat.OnRegisterEnemy(&m_hero.GetCharacter()));
    EXPECT_TRUE(combat.OnRegisterEnemy(&other.GetCharacter()));
    // The result tells whether the list changed: someone already registered and someone dead both
    // give false. The hero came first and therefore stays the target.
    EXPECT_FALSE(combat.OnRegisterEnemy(&m_hero.GetCharacter()));
    EXPECT_FALSE(combat.OnRegisterEnemy(&corpse.GetCharacter()));
    EXPECT_EQ(combat.CurrentTarget(), &m_hero.GetCharacter());

    EXPECT_TRUE(combat.OnUnregisterEnemy(&m_hero.GetCharacter()));
    // When the current target leaves, the next registered enemy takes its place without the fight
    // ending.
    EXPECT_EQ(combat.CurrentTarget(), &other.GetCharacter());
    EXPECT_TRUE(combat.OnUnregisterEnemy(&other.GetCharacter()));
    EXPECT_FALSE(combat.OnUnregisterEnemy(&other.GetCharacter()));
    // The alert alone now holds the fight open, with an empty enemy list and no target. Code that
    // runs in combat therefore has to cope with a null target.
    EXPECT_TRUE(combat.IsInCombat() && !combat.CurrentTarget());
    EXPECT_EQ(events, "start ");

    combat.SetIsAlerted(false);
    combat.SetIsAlerted(false);
    EXPECT_EQ(events, "start end ");
    EXPECT_FALSE(combat.IsInCombat());
}

// The hero is about 5.83 from the anchor, so a limit of 5 refuses it and 6 lets it in. Measured on
// the flat the distance would be 3 and the first check would fail.
TEST_F(MeleeEnemyTest, IgnoresWhoeverIsTooFarFromItsAnchorInThreeDimensions) {
    m_bandit.Memory().Set("wanderAnchor", &m_bandit.body);
    m_bandit.Memory().Set("maxFollowDistance", 5);
    m_bandit.Sees({m_hero});
    EXPECT_FALSE(m_bandit.Combat().IsInCombat());
    m_bandit.Memory().Set("maxFollowDistance", 6);
    m_bandit.Sees({m_hero});
    EXPECT_TRUE(m_bandit.Combat().IsInCombat());
}

TEST_F(MeleeEnemyTest, OnlyTheHerosTargetHoldsASlotAndOneWhoWaitsTurnsOnItsAttacker) {
    const Fighter second = Place("bandit 'Second'");
    // The order matters: the first to see the hero becomes the hero's target and gets slot 0, and
    // the second has to wait.
    m_bandit.Sees({m_hero});
    second.Sees({m_hero});
    Tick();
    EXPECT_EQ(m_bandit.Memory().GetVector("opponentFront"), m_hero.Harness().GetAttackSlotPosition(0));
    // Here -1 means that no slot is held.
    EXPECT_EQ(second.Memory().GetInt("opponentAttackSlot"), -1);
    EXPECT_FALSE(second.Memory().GetBool("isActiveTarget"));

    const Fighter companion = Place("hero 'Companion'");
    m_bandit.IsHitBy(companion);
    second.IsHitBy(companion);
    // The same blow has two outcomes: the holder of the slot keeps to the hero, while the one who
    // waits turns on whoever struck it.
    EXPECT_EQ(m_bandit.Memory().GetObject("opponent"), &m_hero.body);
    EXPECT_EQ(second.Memory().GetObject("opponent"), &companion.body);
}

TEST_F(MeleeEnemyTest, DeathAndDestructionGiveTheSlotBack) {
    m_bandit.Sees({m_hero});
    // No tick follows, so the slot and the hero's enemy entry must be given back during the death
    // itself.
    m_bandit.Dies();
    EXPECT_EQ(FirstFreeSlot(), 0);
    EXPECT_EQ(m_hero.Combat().EnemyCount(), 0);
    // Only the hero's side is cleared; the corpse keeps its own entry. That is why the event
    // raised below still finds a target and could book a slot again.
    EXPECT_EQ(m_bandit.Combat().EnemyCount(), 1);
    EXPECT_FALSE(m_bandit.body.GetComponent<CharacterMover>()->IsEnabled());
    EXPECT_FALSE(m_bandit.body.GetComponentInChildren<PerceptionEntity>()->IsEnabled());
    EXPECT_TRUE(m_bandit.body.Layer() == 0 && m_bandit.body.HasTag("Untagged"));
    m_bandit.Combat().RaiseTargetChangedEvent();
    EXPECT_EQ(FirstFreeSlot(), 0) << "a corpse booked a slot";

    const Fighter second = Place("bandit 'Second'");
    second.Sees({m_hero});
    // The announcement opens a block window that lasts some frames, so the agent is destroyed
    // while it is still open. The three ticks afterwards run past its end.
    second.body.SendMessage("OnSynchroniseWithOpponentAttack", "slash");
    EXPECT_EQ(FirstFreeSlot(), 1);
    DestroyNow(&second.Agent().Owner());
    Tick(3);
    EXPECT_EQ(FirstFreeSlot(), 0);
}

TEST_F(MeleeEnemyTest, TheStaggerFollowsTheAnnouncedAttackOrElseTheSideOfTheHit) {
    Animator& animator = m_bandit.GetAnimator();
    // Returns the HitID of the reaction, or -1 if the trigger was not set. The trigger is reset
    // first, since one left over from the previous blow would pass for a reaction.
    const auto reactionTo = [&](Vec3 from) {
        animator.ResetTrigger("Hit");
        m_hero.body.SetPosition(from);
        m_bandit.IsHitBy(m_hero);
        return animator.GetBool("Hit") ? animator.GetInteger("HitID") : -1;
    };

    // The order of these calls is part of the test: the same blow from the right gives 0 the first
    // time and 1 the second.
    EXPECT_EQ(reactionTo(RIGHT), 0) << "the very first is frontal";
    EXPECT_EQ(reactionTo(RIGHT), 1);
    // On the flat this is 45 degrees to the left, and it counts as a hit from the side. The height
    // of 9 has no say.
    EXPECT_EQ(reactionTo({-1, 9, 1}), 2);
    EXPECT_EQ(reactionTo(FORWARD), 0);
    EXPECT_EQ(reactionTo(-FORWARD), -1);
    m_bandit.body.SendMessage("OnSynchroniseWithOpponentAttack", "slash");
    // The same blow from behind gave no reaction before; the announced attack now decides,
    // whatever the side.
    EXPECT_EQ(reactionTo(-FORWARD), 7);
    animator.SetBool("IsDodging", true);
    EXPECT_EQ(reactionTo(FORWARD), -1);
}

TEST_F(MeleeEnemyTest, AnAnnouncedAttackOpensTwoFramesForABlockThatCostsEnergy) {
    m_bandit.body.SendMessage("OnSynchroniseWithOpponentAttack", "unheard of");
    // An unknown attack has no block of its own, hence -1, yet the window below opens all the
    // same.
    EXPECT_EQ(m_bandit.Memory().GetInt("blockID"), -1);
    // An animation event comes after the frame's routines, and the tree reads the call in the next two frames. A call
    // between two frames is read in the next three.
    for (const bool raised : {true, true, true, false}) {
        EXPECT_EQ(m_bandit.Memory().GetBool("doBlock"), raised);
        Tick();
    }

    // Each block costs the 15 set in the fixture. From 20 the first leaves 5, and the second stops
    // at 0 instead of going to -10. No tick runs in between.
    for (const int left : {5, 0}) {
        m_bandit.body.SendMessage("OnBlockingStart");
        EXPECT_TRUE(m_bandit.GetCharacter().IsBlocking());
        EXPECT_EQ(m_bandit.GetCharacter().Energy(), left);
        m_bandit.body.SendMessage("OnBlockingEnd");
        EXPECT_FALSE(m_bandit.GetCharacter().IsBlocking());
    }
}

TEST_F(MeleeEnemyTest, ConditionsReachTheAnimatorAndAKnockDownOutlastsDeath) {
    auto& handler = *m_bandit.body.GetComponent<IStatusEffectHandler>();
    const Animator& animator = m_bandit.GetAnimator();
    // The pace is 1 - percentage / 100, held between 0 and 1: 30 gives 0.7, 150 stops at 0 instead
    // of -0.5, and -20 does not speed the animator up.
    for (const auto& [percentage, pace] : {std::pair(30, 0.7f), {100, 0.0f}, {150, 0.0f}, {-20, 1.0f}}) {
        EXPECT_TRUE(handler.OnSlowDownBegin(nullptr, percentage));
        EXPECT_FLOAT_EQ(animator.Speed(), pace) << percentage;
        handler.OnSlowDownEnd();
        EXPECT_EQ(animator.Speed(), 1.0f);
    }
    // The living round has to come first, as the second one kills the bandit. Ending the effects
    // then clears the stun but leaves the body lying.
    for (const bool afterDeath : {false, true}) {
        EXPECT_TRUE(handler.OnStunBegin(nullptr) && handler.OnKnockDownBegin(nullptr, {}));
        EXPECT_TRUE(animator.GetBool("IsStunned") && animator.GetBool("KnockDown"));
        if (afterDeath) m_bandit.Dies();
        handler.OnStunEnd();
        handler.OnKnockDownEnd();
        EXPECT_FALSE(animator.GetBool("IsStunned"));
        EXPECT_EQ(animator.GetBool("KnockDown"), afterDeath);
    }
}

TEST_F(MeleeEnemyTest, OnlyAStaffOrASpellBookIsExpectedToComeWithAProjectile) {
    const auto& controller = *m_bandit.body.GetComponent<AIController>();
    for (const auto& [kind, warns] : {std::pair(EquipableType::Sword, false),
                                      {EquipableType::Bow, false},
                                      {EquipableType::Staff, true},
                                      {EquipableType::SpellBook, true}}) {
        EquipableItem item;
        // The kind is part of the name, so each expected log line belongs to one item and an
        // earlier warning cannot answer for a later one.
        item.name = fmt::format("Makeshift {}", static_cast<int>(kind));
        item.type = kind;
        EXPECT_EQ(controller.LoadItemProjectilePrefab(item), nullptr);
        EXPECT_EQ(WasLogged("You did not assign an attack prefab path for item " + item.name), warns) << item.name;
    }
}

// A figure a little taller than its body, as generated ones are, with its own sword and shield at hand.
TEST_F(MeleeEnemyTest, CarriesAOneHandedSwordThatItArmsOnlyForTheRightHand) {
    Spawn(R"(return object "Items" { ItemDatabase { databaseAsset = ItemDatabaseAsset { equipableItems = {
        { id = 901, name = "Sabre", type = "Sword", primaryHandSocket = { name = "Hand", positionOffset = { 0, 0.1, 0 } },
          primaryHolsterSocket = { name = "Hip" } },
        { id = 902, name = "Greatsword", type = "Sword", twoHanded = true, primaryHolsterSocket = { name = "Hip" } },
        { id = 903, name = "Buckler", type = "Shield", primaryHolsterSocket = { name = "Back" } },
    } } } })");
    // Sword and shield start as inactive children of the body itself. Where they are found later
    // shows whether the controller has mounted them. Doubled braces are format's escape for the
    // single ones of the script.
    const auto armed = [&](int swordID) {
        return Place(fmt::format(R"(fighter("Armed {0}", "Bandit", {{
            AICombatController {{}},
            AIControllerMelee {{ swordItemID = {0}, shieldItemID = 903, cachedSwordModel = ref "Sword",
                                cachedShieldModel = ref "Buckler",
                                weaponSockets = {{ ref "Figure/Hand", ref "Figure/Hip", ref "Figure/Back" }} }},
            object "Figure" {{ scale = 1.04, object "Hand" {{}}, object "Hip" {{}}, object "Back" {{}} }},
            object "Sword" {{ active = false, BoxCollider {{ trigger = true }}, SwordStatus {{}} }},
            object "Buckler" {{ active = false }},
          }}, {{ modules = {{ AIEnemyMeleeCombatModule {{}} }} }}))",
                                 swordID));
    };

    const Fighter bandit = armed(901);
    // The path proves the move: the sword began directly under the body and now hangs from the
    // hip. The hip inherits the figure's scale of 1.04, which the sword has to cancel to keep a
    // world scale of 1.
    GameObject& sword = *bandit.body.Find("Figure/Hip/Sword");
    const auto& status = *sword.GetComponent<SwordStatus>();
    EXPECT_TRUE(sword.IsActive());
    EXPECT_LT(Length(sword.WorldScale() - Vec3(1.0f)), 1e-5f) << "the sword grew with the figure";
    EXPECT_EQ(status.GetAttacker(), &bandit.GetCharacter());
    EXPECT_NE(bandit.body.Find("Figure/Back/Buckler"), nullptr);

    // The right hand is part of 1 and of 3 but not of 2, so 2 must leave the blade unarmed.
    for (const auto& [hands, arms] : {std::pair(2, false), {1, true}, {3, true}}) {
        bandit.body.SendMessage("OnEnableSwordCollision", hands);
        EXPECT_EQ(status.IsArmed(), arms) << hands;
        bandit.body.SendMessage("OnDisableSwordCollision", hands);
        EXPECT_FALSE(status.IsArmed()) << hands;
    }

    bandit.body.SendMessage("OnTakeWeaponFromMountSlot");
    EXPECT_EQ(sword.Parent(), bandit.body.Find("Figure/Hand"));
    // The offset comes from the item's primaryHandSocket and is applied in the hand's own space.
    EXPECT_EQ(sword.LocalPosition(), Vec3(0, 0.1f, 0));
    EXPECT_LT(Length(sword.WorldScale() - Vec3(1.0f)), 1e-5f);
    EXPECT_TRUE(bandit.Memory().GetBool("isInCombatStance"));

    const Fighter brute = armed(902);
    // Found at its starting place and still inactive, so it was never mounted, while the shield
    // was.
    EXPECT_FALSE(brute.body.Find("Sword")->IsActive()) << "a two-handed sword is not for a man with a shield";
    EXPECT_NE(brute.body.Find("Figure/Back/Buckler"), nullptr);
}

TEST_F(MeleeEnemyTest, TakesHitsAndConditionsWithoutAnAnimatorOrAnAttacker) {
    // The animator goes with the model, so each of the following calls must manage without one.
    DestroyNow(m_bandit.body.Find("Model"));
    auto& handler = *m_bandit.body.GetComponent<IStatusEffectHandler>();
    EXPECT_TRUE(handler.OnStunBegin(nullptr) && handler.OnSlowDownBegin(nullptr, 30) &&
                handler.OnKnockDownBegin(nullptr, {}));
    m_bandit.body.SendMessage("OnHitByAttack", AttackHitInfo{nullptr, {}, {}, {}, true, true});
    Tick();
    // With no attacker there is nobody to register, so the blow starts no fight.
    EXPECT_FALSE(m_bandit.Combat().IsInCombat());
}

TEST_F(MeleeEnemyTest, ABanditWithItsOwnMindFightsWithoutLookingUpAKeyByName) {
    m_hero.body.SetLayer(LayerByName("Player"));
    const Fighter bandit = Place(R"(object "Thinker" {
        tag = "Enemy", layer = "Enemy",
        GenericCharacter { faction = "Bandit", stats = { maxHealth = 101, maxEnergy = 20 } },
        CharacterMover {}, SquadMember {}, AICombatController {}, AIControllerMelee {},
        object "Model" { Animator {} },
        object "AI" { require("lib/ai/rigs").melee(), PerceptionEntity {} } })",
                                 {0, 0, -3});
    Tick(30);
    // Without an opponent the bandit would stand idle and the count below would prove little, so
    // the test stops here if it has none.
    ASSERT_EQ(bandit.Memory().GetObject("opponent"), &m_hero.body);

    // The counter is static and covers every agent in the scene. The first 30 frames are left out
    // of it, as is the test's own read by name above.
    const std::uint64_t lookups = MemoryKey::NameLookups();
    Tick(120);
    EXPECT_EQ(MemoryKey::NameLookups(), lookups);
}

}
}
