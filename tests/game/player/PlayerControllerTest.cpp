/*
 * Plays the hero through key presses, messages and frames, then checks what motion, combat,
 * breath, aim and animator agree on. HeroTest is the base for cases about the hero alone;
 * FightingHeroTest adds mindless enemies and shortcuts for aiming and for taking blows. Time is
 * counted in ticks, so how long a key is held or a case runs is part of what it checks. Many cases
 * cut one action short with another, such as a death, a dive or a change of weapon, and look for
 * state left over from the first.
 */
#include "HeroTest.h"
#include "engine/ai/PerceptionEntity.h"
#include "engine/animation/AimIK.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/ai/humanoids/ICompanionNPC.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillInstance.h"
#include "game/core/classes/PlayerEquipUtils.h"
#include "game/core/items/IIntractableItem.h"
#include "game/core/items/Inventory.h"
#include "game/core/time/TimeManager.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/feedback/PlayerAimController.h"
#include "game/player/feedback/PlayerBreathController.h"
#include "game/ui/hud/UIInterface.h"
#include "game/world/saving/PlayerRecords.h"

namespace Velmorian {
namespace {

constexpr Name SKILL_0 = "Skill_0";

// Counts its pulls, so that a second, unwanted interaction shows up as 2 and not merely as "was
// used".
struct Lever : Component, IIntractableItem {
    void Interact() override { ++pulls; }
    int pulls = 0;
};

// Keeps the last offset it was given, even after it is dismissed, and stays dead until Resurect is
// called. Both can therefore be read as a record of what the hero did to it.
struct Squire : Component, ICompanionNPC {
    Vec3 FollowOffset() const override { return offset; }
    void SetFollowOffset(Vec3 place) override { offset = place; }
    bool IsDead() const override { return dead; }
    void Resurect() override { dead = false; }
    void OnResurected() override {}
    void OnStartFollowPlayer() override {}
    void OnStopFollowPlayer() override {}
    Vec3 offset;
    bool dead = false;
};

// Each call creates an object of its own, so one component can be destroyed without touching
// another.
template <class T>
T& Make() {
    return GameObject::Create("Extra").AddComponent<T>();
}

class FightingHeroTest : public HeroTest {
protected:
    /// An engaged enemy without a mind.
    Character& Enemy(Vec3 position) {
        GameObject& enemy = Spawn(R"(return object "Enemy" {
            GenericCharacter { faction = "Bandit", stats = { maxHealth = 100 } }, CombatController {} })");
        enemy.SetPosition(position);
        Character& character = *enemy.GetComponent<Character>();
        // The engagement is entered on both sides. The hero's side makes the enemy a candidate for
        // targeting; the enemy's side is what its EnemyCount reports when the hero dies.
        Combat().OnRegisterEnemy(&character);
        enemy.GetComponent<CombatController>()->OnRegisterEnemy(&Hero().GetCharacter());
        return character;
    }

    static PlayerCombatController& Combat() { return Hero().GetCombatController(); }

    void Aim(Character* enemy) {
        Combat().SetCurrentTarget(enemy);
        // The aim point and the weight are updated by the frame, not by the change of target, so
        // they may be read only after this tick.
        Tick();
    }

    static Vec3 AimPoint() { return Hero().GetComponent<PlayerAimController>()->AimTarget().Position(); }
    static float AimWeight() { return Hero().CurrentClass()->model->GetComponent<AimIK>()->Weight(); }

    /// The reaction that a blow from there asks for; -1 for none.
    static int ReactionTo(Vec3 position, bool canStagger = true) {
        // A trigger left from an earlier blow would look like a reaction to this one. HitID keeps
        // its old value when nothing happens, so it is read only if the trigger has been set anew.
        HeroAnimator().ResetTrigger("Hit");
        AttackHitInfo hit;
        hit.position = position;
        hit.canStagger = canStagger;
        Hero().SendMessage("OnHitByAttack", hit);
        return HeroAnimator().GetBool("Hit") ? HeroAnimator().GetInteger("HitID") : -1;
    }
};

// One tick after the scene loads, control, saving and perception must all still be off; half a
// second later all three must be on.
TEST_F(HeroTest, GetsControlOnlyOnceTheClassesAreBuilt) {
    Scenes::Load("Sandbox_Arena");
    Tick();
    const auto* entity = Hero().GetComponent<PerceptionEntity>();
    EXPECT_FALSE(Hero().IsControllable() || Hero().CanGameBeSaved() || entity->IsEnabled());
    RunFor(0.5f);
    EXPECT_TRUE(Hero().IsControllable() && Hero().CanGameBeSaved() && entity->IsEnabled());
}

TEST_F(HeroTest, HasOneInteractionTargetAndForgetsADestroyedOne) {
    Lever& first = Make<Lever>();
    Lever& second = Make<Lever>();
    EXPECT_TRUE(Hero().RegisterInteractionTarget(first));
    EXPECT_FALSE(Hero().RegisterInteractionTarget(second));
    EXPECT_FALSE(Hero().UnregisterInteractionTarget(second));
    Press("Interact");
    // The second press falls into the pause and must not reach the lever, so the count stays at 1.
    TimeManager::Pause();
    Tick(2);
    Press("Interact");
    EXPECT_EQ(first.pulls, 1);

    // The lever is destroyed without being unregistered. The slot must free itself, or the second
    // lever would be refused as it was before.
    DestroyNow(&first.Owner());
    EXPECT_TRUE(Hero().RegisterInteractionTarget(second));
}

// There is room for two companions, and a companion already registered is refused as well. Once
// the first leaves, the second moves up into the place that the first still remembers.
TEST_F(HeroTest, CompanionsCloseRanksAndRiseAfterAFight) {
    Squire& first = Make<Squire>();
    Squire& second = Make<Squire>();
    Squire& third = Make<Squire>();
    EXPECT_TRUE(Hero().RegisterCompanion(first));
    EXPECT_FALSE(Hero().RegisterCompanion(first));
    EXPECT_TRUE(Hero().RegisterCompanion(second));
    EXPECT_FALSE(Hero().RegisterCompanion(third));
    EXPECT_NE(first.offset, second.offset);

    EXPECT_TRUE(Hero().UnregisterCompanion(first));
    EXPECT_EQ(second.offset, first.offset);

    // Both are dead, but only the second is still a companion, so only it rises when the fight
    // ends. The fallen Warrior rises with it.
    first.dead = second.dead = true;
    KillCurrentClass();
    Hero().SendMessage("OnPlayerExitCombat");
    EXPECT_TRUE(first.dead);
    EXPECT_FALSE(second.dead);
    EXPECT_FALSE(Hero().ClassManager().Warrior().IsDead());
}

TEST_F(HeroTest, QuickSavingInTheAirIsAnError) {
    ExpectError("Can't save the game right now!");
    Press("JumpDodgeKick");
    Press("Quicksave");
}

// Swaps the weapons at the two moments when the hand and the stance disagree: the weapon is in the
// hand before the stance begins, and out of it before the stance ends. The swap must finish what
// was under way, drawing in the first half and sheathing in the second.
TEST_F(HeroTest, AWeaponSwappedInTheMidstOfDrawingEndsUpInTheHand) {
    PlayerClass& warrior = *Hero().CurrentClass();
    // Looks the model up anew on each call, so after a swap it reports on the new weapon.
    const auto inHand = [&] { return warrior.weaponModels.front()->Parent()->GetName() == "RightHandSocket"; };
    Hold("SheatheWeapon");
    // Stops at the first frame with the weapon in the hand; the limit of 60 frames keeps a draw
    // that never gets there from hanging the test, and the assertion below then fails.
    for (int frame = 0; frame < 60 && !inHand(); ++frame) Tick();
    Hold("SheatheWeapon", false);
    ASSERT_TRUE(inHand() && !Hero().IsInCombatStance());
    const EquipableItem* drawn = warrior.weapon;
    Press("QuickSwapWeapons");
    RunFor(1.0f);
    ASSERT_NE(warrior.weapon, drawn);
    EXPECT_TRUE(Hero().IsInCombatStance() && inHand());
    EXPECT_NE(warrior.quickSwapWeaponModels.front()->Parent()->GetName(), "RightHandSocket");

    Press("SheatheWeapon");
    for (int frame = 0; frame < 60 && inHand(); ++frame) Tick();
    ASSERT_TRUE(Hero().IsInCombatStance());
    Press("QuickSwapWeapons");
    RunFor(1.5f);
    EXPECT_FALSE(Hero().IsInCombatStance() || inHand());
}

TEST_F(HeroTest, AWarriorWhoFallsMidBlockLeavesNoBlockBehind) {
    Draw();
    Hold("Block");
    Tick(2);
    // The qualified call bypasses virtual dispatch, so this reads the answer of the base class
    // itself and not that of an override.
    ASSERT_TRUE(Hero().GetCharacter().Character::IsBlocking());
    KillCurrentClass();
    EXPECT_FALSE(Hero().GetCharacter().Character::IsBlocking());
}

// Death in the midst of a cast must clear both the skill and its instance on the class. The return
// to the revived Warrior then shows that motion and animator kept nothing of the cast, and the
// change to the Mage that nothing holds the hero in the class.
TEST_F(HeroTest, AClassThatFallsMidCastCanCastAndBeLeftOnceRevived) {
    Draw();
    PlayerClass& warrior = *Hero().CurrentClass();
    Press("Skill_0");
    RunFor(0.2f);
    ASSERT_TRUE(Motion().IsCasting() && warrior.castingSkillInstance);
    KillCurrentClass();
    EXPECT_FALSE(warrior.castingSkill || warrior.castingSkillInstance);

    warrior.Revive();
    Press("Class_Warrior");
    ASSERT_EQ(Hero().CurrentClass(), &warrior);
    EXPECT_FALSE(Motion().IsCasting() || HeroAnimator().GetBool("IsCastingSkill"));
    Press("Class_Mage");
    EXPECT_EQ(Hero().CurrentClass()->Type(), PlayerClassType::Mage);
}

TEST_F(HeroTest, TheKeyOfTheClassThatCastsEndsItsSkill) {
    Draw();
    PlayerClass& warrior = *Hero().CurrentClass();
    Press("Skill_0");
    RunFor(0.2f);
    ASSERT_TRUE(warrior.castingSkillInstance && warrior.castingSkillInstance->IsActive());
    // The key of the class already in use does not switch; it ends the running skill. The instance
    // stays in place and merely becomes inactive, which is why it can still be dereferenced.
    Press("Class_Warrior");
    EXPECT_FALSE(warrior.castingSkillInstance->IsActive());
}

// Control is taken away once and stays away for both halves. Dive and W are held for a full
// second, yet the swimmer may drift by no more than 0.01.
TEST_F(HeroTest, WithoutControlStanceAndSwimKeysDoNothing) {
    Hero().SetControllable(false);
    Press("SheatheWeapon");
    RunFor(1.0f);
    EXPECT_FALSE(Hero().IsInCombatStance());

    Swim();
    const Vec3 afloat = Hero().Owner().Position();
    Hold("Dive");
    Devices::Key("W", true);
    RunFor(1.0f);
    EXPECT_LT(Distance(Hero().Owner().Position(), afloat), 0.01f);
}

// Going from A to D turns the walk angle from -90 to 90. The magnitude drops to 0 for exactly one
// frame and is back at 1 in the next, before the new angle has settled.
TEST_F(HeroTest, AWarriorTurningRoundRestsForOneFrame) {
    Draw();
    Devices::Key("A", true);
    RunFor(0.5f);
    EXPECT_EQ(HeroAnimator().GetFloat("WalkAngle"), -90.0f);
    Devices::Key("A", false);
    Devices::Key("D", true);
    Tick();
    EXPECT_EQ(HeroAnimator().GetFloat("InputMagnitude"), 0.0f);
    Tick();
    EXPECT_EQ(HeroAnimator().GetFloat("InputMagnitude"), 1.0f);
    RunFor(0.5f);
    EXPECT_EQ(HeroAnimator().GetFloat("WalkAngle"), 90.0f);
}

// The key is held for 4.5 s in each round. The message is up after 0.5 s and gone by the end, so
// holding on does not renew it, while the second press brings it back. The attack itself goes on
// until the key is let go.
TEST_F(HeroTest, ARangerWithoutAQuiverIsToldOncePerPressAndStillDrawsTheBow) {
    const auto warned = [] {
        return std::ranges::any_of(UI::ShownGraphics(), [](const UI::ShownGraphic& shown) {
            const auto* text = dynamic_cast<const Text*>(shown.graphic);
            return text && text->GetText() == "You need to equip a quiver to fire arrows.";
        });
    };
    Press("Class_Ranger");
    Draw();
    PlayerEquipUtils::UnquipItem(*Hero().CurrentClass(), PlayerEquipSlotType::Quiver);
    for (int press = 0; press < 2; ++press) {
        Hold("AttackHold");
        RunFor(0.5f);
        EXPECT_TRUE(warned() && HeroAnimator().GetBool("IsAttacking"));
        RunFor(4.0f);
        EXPECT_FALSE(warned());
        Hold("AttackHold", false);
        Tick();
        EXPECT_FALSE(HeroAnimator().GetBool("IsAttacking"));
        RunFor(1.0f);
    }
}

TEST_F(HeroTest, AnExploringMageDoesNotBendTowardsTheAim) {
    Press("Class_Mage");
    EXPECT_EQ(Hero().GetComponent<PlayerAimController>()->IKWeight(), 0.0f);
}

// The record depends on the deep water and not on the swimming state: after the exit message the
// hero still counts as swimming, but there is no longer a record.
TEST_F(HeroTest, HasASwimRecordOnlyWhileInDeepWater) {
    EXPECT_FALSE(Hero().GetSwimmingSaveData());
    Swim();
    const auto record = Hero().GetSwimmingSaveData();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->waterVolumeID, "pool");
    EXPECT_FLOAT_EQ(record->desiredDepth, WATER_LEVEL - Motion().StartSwimDepth());

    Motion().OnDeepWaterExit();
    ASSERT_TRUE(Hero().IsSwimming());
    EXPECT_FALSE(Hero().GetSwimmingSaveData());
}

TEST_F(HeroTest, ADiveWithTheWeaponDrawnEndsTheStance) {
    Draw();
    // A yaw of 90 degrees faces +x, so the jump leaves in that direction and becomes a dive.
    Hero().Owner().SetPositionAndRotation({28.8f, 0.2f, 20.0f}, Euler(0.0f, 90.0f, 0.0f));
    RunFor(0.3f);
    Press("JumpDodgeKick");
    RunFor(0.2f);
    ASSERT_EQ(Motion().State(), PlayerState::Diving);
    EXPECT_FALSE(Hero().IsInCombatStance() || HeroAnimator().GetBool("IsInCombatMode"));
    EXPECT_NE(Hero().CurrentClass()->weaponModels.front()->Parent()->GetName(), "RightHandSocket");

    RunFor(3.0f);
    ASSERT_TRUE(Hero().IsSwimming());
    Hero().Owner().SetPosition({0.0f, 0.0f, 0.0f});
    RunFor(1.0f);
    ASSERT_EQ(Motion().State(), PlayerState::Exploration);
    // Back on land, the stance that the dive ended must be open to a new fight.
    Hero().SendMessage("OnPlayerEnterCombat");
    RunFor(1.0f);
    EXPECT_EQ(Motion().State(), PlayerState::Combat);
}

TEST_F(HeroTest, ASwimmerFollowsTheViewDownOnlyOnceUnderAndUpOnlyToTheSurface) {
    Swim();
    const float afloat = WATER_LEVEL - Motion().StartSwimDepth();
    // Nudges the mouse by 4 a frame until the pitch is within 3 degrees of the goal, for at most
    // 400 frames. Positive pitch looks down.
    const auto pitchTo = [&](float degrees) {
        for (int step = 0; step < 400 && std::abs(Hero().FollowCamera().InputRotation().y - degrees) > 3.0f; ++step) {
            Devices::MouseMoveBy({0.0f, Hero().FollowCamera().InputRotation().y < degrees ? 4.0f : -4.0f});
            Tick();
        }
    };
    const auto swimFor = [&](float seconds) {
        Devices::Key("W", true);
        RunFor(seconds);
        Devices::Key("W", false);
        return Hero().Owner().Position().y;
    };
    pitchTo(45.0f);
    // Looking down by 45 degrees while afloat must not pull the swimmer under; it takes the Dive
    // key to get below the surface.
    EXPECT_NEAR(swimFor(1.0f), afloat, 0.02f);

    Hold("Dive");
    RunFor(0.6f);
    Hold("Dive", false);
    // The half second without keys lets the dive settle before its depth is taken as the mark for
    // the next check.
    RunFor(0.5f);
    const float dived = Hero().Owner().Position().y;
    ASSERT_LT(dived, afloat - 0.3f);
    EXPECT_LT(swimFor(0.5f), dived - 0.5f);

    pitchTo(-35.0f);
    // Four seconds of swimming upwards end at the floating height and not above it.
    EXPECT_NEAR(swimFor(4.0f), afloat, 0.02f);
}

// The water named in the record is not found, so the hero does not swim, yet the last value, the
// air, is restored all the same.
TEST_F(HeroTest, ARecordOfUnknownWaterIsAnErrorButRestoresTheAir) {
    ExpectError("Could not identity water volume");
    Hero().OnRestoreSwimState({"sea", -3.0f, 0.5f});
    RunFor(0.5f);
    EXPECT_FALSE(Hero().IsSwimming());
    EXPECT_FLOAT_EQ(Hero().GetComponent<PlayerBreathController>()->GetAirSupply(), 0.5f);
}

// Air is a share from 0 to 1, while RestoreAir takes hundredths: 0.1 and 2 make 0.12, a negative
// amount is ignored, and 150 stops at 1.
TEST_F(HeroTest, BreathRunsOutAndAPotionDoesNotStopTheDrowning) {
    auto& breath = *Hero().GetComponent<PlayerBreathController>();
    PlayerCharacter& character = Hero().GetCharacter();
    // With regeneration on, health won back would blur the count of the drowning damage.
    character.SetAllowHealthRegen(false);
    const int full = character.Health();

    breath.SetAirSupply(0.1f);
    Hero().OnUnderwaterEnter();
    breath.RestoreAir(-20);
    breath.RestoreAir(2);
    EXPECT_FLOAT_EQ(breath.GetAirSupply(), 0.12f);
    RunFor(3.9f);
    EXPECT_EQ(character.Health(), full);

    breath.RestoreAir(150);
    EXPECT_EQ(breath.GetAirSupply(), 1.0f);
    // Drowning has begun by now, so even full air does not stop it: two losses of a tenth of full
    // health, rounded down, fall into this stretch.
    RunFor(1.3f);
    EXPECT_EQ(character.Health(), full - 2 * (full / 10));

    // Leaving the water and entering it again starts afresh, so the full supply counts and the
    // endless air can keep it at exactly 1.
    Hero().OnUnderwaterExit();
    Hero().OnUnderwaterEnter();
    PlayerBreathController::SetInfiniteAir(true);
    RunFor(1.0f);
    EXPECT_EQ(breath.GetAirSupply(), 1.0f);
}

// Only the direction on the ground counts, not the height. With the hero facing +z, 0.4 to 1 is
// about 22 degrees and counts as front, 0.6 to 1 is about 31 and counts as right. On the left,
// about 117 degrees still gets a reaction and 125, from behind, gets none.
TEST_F(FightingHeroTest, ReactsToBlowsBySideUnlessTheAttackWasAnnounced) {
    Draw();
    EXPECT_EQ(ReactionTo({0.4f, 5, 1}), 0);
    EXPECT_EQ(ReactionTo({0.6f, 1, 1}), 1);
    EXPECT_EQ(ReactionTo({-1, 1, -0.5f}), 2);
    EXPECT_EQ(ReactionTo({-1, 1, -0.7f}), -1);

    Hero().OnSynchroniseWithOpponentAttack("backhand");
    // A blow that cannot stagger leaves the announcement standing. The next one that can uses it
    // up, giving 1 although it comes from the front; the one after is judged by its side again.
    EXPECT_EQ(ReactionTo(FORWARD, false), -1);
    EXPECT_EQ(ReactionTo(FORWARD), 1);
    EXPECT_EQ(ReactionTo(FORWARD), 0);

    HeroAnimator().SetBool("IsDodging", true);
    EXPECT_EQ(ReactionTo(FORWARD), -1);
}

// The small move to the left keeps the target at 45 degrees. The larger one to the right chooses
// anew and takes the enemy 10 units ahead, not the one at 30 units that is also almost in line.
TEST_F(FightingHeroTest, KeepsItsTargetUntilTheLookAxisRises) {
    Character& aside = Enemy({6, 0, 6});
    Character& ahead = Enemy({0, 0, 10});
    Enemy({-1.5f, 0, 30});
    Combat().SetCurrentTarget(&aside);

    Devices::MouseMoveBy({-5, 0});
    Tick(3);
    EXPECT_EQ(Combat().CurrentTarget(), &aside);
    Devices::MouseMoveBy({12, 0});
    Tick();
    EXPECT_EQ(Combat().CurrentTarget(), &ahead);
}

TEST_F(FightingHeroTest, APauseHoldsTheHeroInTheAirButNotTheAim) {
    Hero().Owner().SetPosition({0.0f, 4.0f, 0.0f});
    Tick(2);
    TimeManager::Pause();
    // Two frames let the pause take hold before the height is noted; from then on the hero must
    // not move at all.
    Tick(2);
    ASSERT_TRUE(TimeManager::IsPaused());
    const Vec3 held = Hero().Owner().Position();
    Press("SheatheWeapon");
    RunFor(1.0f);
    EXPECT_EQ(Hero().Owner().Position(), held);
    EXPECT_FALSE(HeroAnimator().GetBool("EnterCombat"));
    // Targeting goes on during the pause: an enemy that appears now is picked in the next frame.
    Character& ahead = Enemy({0, 0, 10});
    Tick();
    EXPECT_EQ(Combat().CurrentTarget(), &ahead);

    TimeManager::UnPause();
    RunFor(1.0f);
    EXPECT_LT(Hero().Owner().Position().y, 0.5f);
}

TEST_F(FightingHeroTest, ASwingTurnsHeroAndCameraToTheTargetAndDeepWaterFreesTheCamera) {
    Combat().SetCurrentTarget(&Enemy({5, 0, 2}));
    RunFor(2.0f);
    Press("Attack");
    RunFor(0.35f);
    // The target at x = 5, z = 2 lies at atan(5 / 2), about 68 degrees. The camera is still locked
    // at this moment, so entering the water interrupts a swing that would have to free it later.
    EXPECT_NEAR(YawOf(Hero().Owner().Forward()), 68.0f, 8.0f);
    ASSERT_FALSE(Hero().FollowCamera().allowRotation);

    Swim();
    EXPECT_TRUE(Hero().FollowCamera().allowRotation);
}

TEST_F(FightingHeroTest, TheMusicFollowsTheFightAndStaysBehindWithItsScene) {
    EXPECT_EQ(Audio::CurrentPlaylist(), "exploration");
    Combat().SetCurrentTarget(&Enemy({0, 0, 5}));
    EXPECT_EQ(Audio::CurrentPlaylist(), "combat");
    Scenes::Load("Sandbox_Arena");
    Tick(3);
    EXPECT_EQ(Audio::CurrentPlaylist(), "exploration");
}

// The hero is dead after three falls, one for each class. The fourth blow hits a hero already dead
// and must not be announced again, and ten seconds later nobody has risen.
TEST_F(FightingHeroTest, TheLastDeathIsAnnouncedOnceAndEnemiesForgetTheHero) {
    const auto* enemy = Enemy({0, 0, 3}).GetComponent<CombatController>();
    int deaths = 0;
    Hero().Dead.Add(&Hero(), [&] { ++deaths; });
    for (int blow = 0; blow < 4; ++blow) {
        EXPECT_EQ(Hero().IsDead(), blow == 3);
        KillCurrentClass();
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(enemy->EnemyCount(), 0);
    RunFor(10.0f);
    EXPECT_TRUE(Hero().ClassManager().Warrior().IsDead());
}

TEST_F(FightingHeroTest, TheAimGoesToTheTargetsMarkerOrItsFeetAndBendsLessAtArmsLength) {
    // The Warrior leaves the overall weight alone.
    Hero().GetComponent<PlayerAimController>()->SetIKWeight(1.0f);
    Character& far = Enemy({0, 0, 6});
    Aim(&far);
    EXPECT_LT(Distance(AimPoint(), {0, 0, 6}), 1e-4f);
    EXPECT_FLOAT_EQ(AimWeight(), 1.0f);

    // Within arm's length the weight falls to 0.6. The marker, a child 1.3 above the feet,
    // replaces the feet as the aim point.
    Character& near = Enemy({0, 0, 1.9f});
    GameObject::Create("hit_marker", &near.Owner()).SetLocalPosition({0, 1.3f, 0});
    Aim(&near);
    EXPECT_LT(Distance(AimPoint(), {0, 1.3f, 1.9f}), 1e-4f);
    EXPECT_NEAR(AimWeight(), 0.6f, 0.01f);

    // The two weights multiply: 0.5 * 0.6 = 0.3. Once the target is gone the overall 0.5 is left.
    Hero().GetComponent<PlayerAimController>()->SetIKWeight(0.5f);
    Tick();
    EXPECT_NEAR(AimWeight(), 0.3f, 0.01f);

    // A target that goes leaves the aim to the camera.
    DestroyNow(&near.Owner());
    // Both enemies go, so that the far one cannot take over as target.
    DestroyNow(&far.Owner());
    Tick();
    EXPECT_GT(Distance(AimPoint(), {0, 1.3f, 1.9f}), 1.0f);
    EXPECT_FLOAT_EQ(AimWeight(), 0.5f);
}

// Pressed on every other frame, a skill is cast again only once its whole cooldown has passed since the last cast.
TEST_F(HeroTest, ASkillIsCastAgainOnlyOnceItsWholeCooldownHasPassed) {
    Draw();
    const Skill& skill = *Hero().CurrentClass()->skills[0];
    const float cooldown = skill.CurrentRank()->Cooldown();
    ASSERT_GT(cooldown, 1.0f);

    std::vector<float> casts;  // when the cooldown began again
    float elapsed = 0.0f, left = skill.Cooldown();
    // Energy is refilled each round so that the cooldown alone can hold a cast back. The time
    // limit ends the loop if no second cast comes.
    while (casts.size() < 2 && elapsed < cooldown + 10.0f) {
        Hero().GetCharacter().RestoreEnergy(1000);
        Press(SKILL_0);
        elapsed += 2 * FRAME;
        // Between casts the cooldown only runs down, so a rise over the last reading marks a new
        // cast. Each round counts as two frames, the length of one press.
        if (skill.Cooldown() > left) casts.push_back(elapsed);
        left = skill.Cooldown();
    }
    ASSERT_EQ(casts.size(), 2u);
    EXPECT_GE(casts[1] - casts[0], cooldown);
    EXPECT_LT(casts[1] - casts[0], cooldown + 0.5f);  // and not much later either
}

}
}
