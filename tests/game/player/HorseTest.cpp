/*
 * Checks the horse through its whole life: equipping, summoning, riding, swimming, saving and
 * vanishing. The tests go through HorseManager for which horse is loaded, through HorseController
 * for its state and place, and through the hero for mounting and dismounting. Horse() asks the
 * manager anew each time, since equipping another mount or reloading the scene replaces the horse.
 * Mounting, dismounting and spawning take several frames, so the tests let time pass before they
 * look.
 */
#include "HeroTest.h"
#include "game/core/time/TimeManager.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/horse/HorseController.h"
#include "game/player/horse/HorseManager.h"
#include "game/player/horse/HorseSwimmingStarter.h"
#include "game/world/objects/WaterVolume.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/SaveState.h"

namespace Velmorian {
namespace {

const std::string BAY = "mounts/bay_horse";
const std::string GREY = "mounts/grey_horse";

class HorseTest : public HeroTest {
protected:
    // Needs a loaded horse. Do not keep the reference across CacheEquippedHorse(), which may put
    // another horse in its place.
    static HorseController& Horse() { return *Ref(HorseManager::LoadedHorse()); }
    static Vec3 HorsePosition() { return Horse().RootTransform().Position(); }

    /// The height at which a horse swims in the pool.
    static constexpr float SWIMMING_HEIGHT = WATER_LEVEL - 1.3f;

    // Puts the rider into the saddle within two frames, where MountHorse() would take seconds.
    void Ride(Vec3 position, Quat rotation = Quat()) {
        Horse().OnSpawn(position, rotation, false);
        Hero().OnForceMountHorse(Horse());
        Tick(2);
    }

    /// How low the horse goes until it has swum for three seconds.
    float LowestInTheWater() {
        constexpr int SWIM = 180;
        float lowest = INFINITE;
        int swimming = 0;
        // Counts frames spent swimming, 180 for three seconds, and gives up after 900, so a horse
        // that never swims fails the check below and does not hang the test.
        for (int frame = 0; frame < 5 * SWIM && swimming < SWIM; ++frame) {
            Tick();
            lowest = std::min(lowest, HorsePosition().y);
            swimming += Horse().IsSwimming() ? 1 : 0;
        }
        EXPECT_EQ(swimming, SWIM) << "the horse swims";
        return lowest;
    }
};

TEST_F(HorseTest, ANewMountAppearsOnlyWhereTheOldOneStood) {
    HorseManager::CacheEquippedHorse(GREY);
    EXPECT_EQ(HorseManager::LoadedHorseResourcePath(), GREY);
    // Equipping loads the horse but does not bring it out.
    EXPECT_FALSE(Horse().IsActive());

    const Vec3 pasture(5, 0, 8);
    Horse().OnSpawn(pasture, Quat(), false);
    HorseManager::CacheEquippedHorse(BAY);
    Tick(2);
    // The old horse must be gone and the new one in its place, or two would stand in the pasture.
    EXPECT_EQ(Scenes::FindAll<HorseController>().size(), 1u);
    EXPECT_EQ(HorsePosition(), pasture);
    EXPECT_EQ(Horse().State(), HorseState::Idle);
}

TEST_F(HorseTest, ChangingTheMountUnderItsRiderSetsTheRiderDown) {
    Ride({5, 0, 8});
    HorseManager::CacheEquippedHorse(GREY);
    RunFor(0.5f);
    // A mounted hero hangs below the horse in the object tree, so removing the horse must not take
    // the hero along.
    ASSERT_TRUE(PlayerController::Exists());
    EXPECT_EQ(Hero().FollowCamera().target, Hero().TargetLookAt());

    const Vec3 start = Hero().Owner().Position();
    // Walking shows that the hero is really back on foot and under control, not just marked so.
    Devices::Key("D", true);
    RunFor(1.0f);
    EXPECT_EQ(Motion().State(), PlayerState::Exploration);
    EXPECT_GT(Distance(Hero().Owner().Position(), start), 3.0f);
}

TEST_F(HorseTest, ASummonedHorseWalksOverFromNearbyAndReappearsFromAfar) {
    const Vec3 nearby(0, 0, 12);
    Horse().OnSpawn(nearby, Quat(), false);
    HorseManager::SummonHorse(BAY);
    EXPECT_EQ(Horse().State(), HorseState::FollowPlayer);
    // Twelve metres is near enough to walk: the horse starts from where it stands.
    EXPECT_EQ(HorsePosition(), nearby);

    // Back to Idle, so that FollowPlayer below can only come from the second summons.
    Horse().ChangeState(HorseState::Idle);
    Horse().RootTransform().SetPosition({40, 0, -40});
    HorseManager::SummonHorse(BAY);
    Tick(4);
    EXPECT_EQ(Horse().State(), HorseState::FollowPlayer);
    // The horse was over 56 metres from the arena's centre and reappears close to the camera.
    EXPECT_LT(Distance(HorsePosition(), Hero().GetCamera().Position()), 12.0f);
}

TEST_F(HorseTest, AHorseLeftStandingGoesOnlyOnceTheHeroIsFarAway) {
    // A Ref turns false when its object is destroyed, which the last check relies on.
    const Ref<HorseController> horse = HorseManager::LoadedHorse();
    horse->OnSpawn({0, 0, 8}, Quat(), false);
    RunFor(30.0f);
    ASSERT_TRUE(horse->IsActive());

    // About 65 metres from the horse, while the 30 seconds before were spent 8 metres away:
    // distance decides, not time.
    Hero().Owner().SetPosition({-50, 0, 50});
    RunFor(2.0f);
    EXPECT_FALSE(horse || HorseManager::LoadedHorse()) << "the horse is gone, and the manager has forgotten it";
}

TEST_F(HorseTest, TheGaitsGoRoundAndAnyWaterStopsTheGallop) {
    Ride({5, 0, 8});
    const auto gaits = [&] {
        const Animator& animator = Horse().GetAnimator();
        return std::pair(animator.GetBool("Horse_IsTrotting"), animator.GetBool("Horse_IsGalloping"));
    };
    // Walk, trot, gallop and round again. Five presses end in a gallop, which the water below then
    // has to slow down.
    for (const auto& gait : {std::pair(true, false), {false, true}, {false, false}, {true, false}, {false, true}}) {
        Press("HorseSpeedToggle");
        ASSERT_EQ(gaits(), gait);
    }

    // The first water that the horse walks into is the one that counts.
    WaterVolume& pool = *Scenes::Find<WaterVolume>();
    WaterVolume& tub = *Spawn(R"(return object "Tub" { WaterVolume {} })").GetComponent<WaterVolume>();
    HorseSwimmingStarter& starter = Horse().SwimmingStarter();
    // The starter is told directly, so the horse need not walk anywhere and the order of the two
    // volumes is certain.
    starter.OnWaterVolumeEnter(pool);
    starter.OnWaterVolumeEnter(tub);
    Tick();
    EXPECT_EQ(gaits(), std::pair(true, false));
    Press("HorseSpeedToggle");
    EXPECT_EQ(gaits(), std::pair(false, false)) << "a trot that may not become a gallop becomes a walk";

    starter.OnWaterVolumeExit(tub);
    // Leaving the tub changes nothing, since the pool was entered first and has not been left.
    EXPECT_FALSE(Horse().CanGallop());
    starter.OnWaterVolumeExit(pool);
    Press("HorseSpeedToggle");
    Press("HorseSpeedToggle");
    EXPECT_EQ(gaits(), std::pair(false, true));
}

TEST_F(HorseTest, ARiderWhoLosesControlBringsTheHorseToAStop) {
    Ride({5, 0, 8});
    Devices::Key("W", true);
    RunFor(1.0f);
    ASSERT_GT(Horse().GetAnimator().GetFloat("Horse_MoveVertical"), 0.5f);
    Hero().SetControllable(false);
    Tick();
    // Exactly zero after one frame: the movement is cut off and does not fade out, although W is
    // still held.
    EXPECT_EQ(Horse().GetAnimator().GetFloat("Horse_MoveVertical"), 0.0f);
    EXPECT_FALSE(Horse().IsMovingForward());
}

TEST_F(HorseTest, AHorseThatFallsIntoDeepWaterPlungesBeforeItFloats) {
    Ride({50, 1, 20});
    // Dropped from y = 1, the horse has to sink below -2.3 before it settles at -1.9.
    EXPECT_LT(LowestInTheWater(), SWIMMING_HEIGHT - 0.4f);
    EXPECT_NEAR(HorsePosition().y, SWIMMING_HEIGHT, 0.01f);
}

TEST_F(HorseTest, AHorseThatWadesIntoDeepWaterFloatsAtOnce) {
    // Starts on the shallow side and faces +x, towards the deep water, so that W walks the horse
    // in.
    Ride({24, -1, -20}, Euler(0, 90, 0));
    Devices::Key("W", true);
    // No plunge here: the lowest point stays above -2.0, a tenth below the swimming height.
    EXPECT_GT(LowestInTheWater(), SWIMMING_HEIGHT - 0.1f);
}

TEST_F(HorseTest, APathThatNamesNoHorseSummonsNothing) {
    EXPECT_FALSE(HorseManager::SummonHorse("mounts/unicorn"));
    EXPECT_FALSE(HorseManager::SummonHorse("characters/player"));
    // The refusals leave the manager fit for use, as a proper path still works after them.
    EXPECT_TRUE(HorseManager::SummonHorse(BAY));
}

TEST_F(HorseTest, WithNoRoomBehindTheCameraTheHorseComesBesideTheHeroAndWithNoneAnywhereItStaysAway) {
    // The follow camera would move the view away from the places set by hand below.
    Hero().FollowCamera().SetEnabled(false);
    // Against the south rampart, and on the beach with the pool behind.
    for (const auto& [hero, camera] : {std::pair(Vec3(0, 0, -59), Vec3(0, 2, -64)), {{22, -0.5f, -20}, {27, 1, -20}}}) {
        Hero().Owner().SetPosition(hero);
        Hero().GetCamera().SetPosition(camera);
        HorseManager::SummonHorse(BAY);
        Tick(4);
        ASSERT_TRUE(Horse().IsActive());
        EXPECT_LT(Distance(HorsePosition(), hero), 6.0f);
        EXPECT_NEAR(HorsePosition().y, hero.y, 1.2f);
        // Sends the horse away, so that the next round has to find a place for it again.
        HorseManager::LoadedHorse()->OnDespawn(false);
        Tick(1);
    }
    // Has to be asked before the post below, where the same message is expected.
    EXPECT_FALSE(WasLogged("Failed to find a valid spawn location for the horse"));

    // On a post high above everything, there is nowhere at all.
    Spawn(
        R"(return object "Post" { position = { 300, 100, 0 }, BoxCollider { center = { 0, -0.5, 0 }, size = { 1, 1, 1 } } })");
    // The post's top is one metre square at y = 100, just enough for the hero and with no ground
    // around it.
    Hero().Owner().SetPosition({300, 100, 0});
    Hero().GetCamera().SetPosition({300, 102, -5});
    HorseManager::SummonHorse(BAY);
    Tick(4);
    // Either outcome counts as staying away: no horse loaded, or one that is not active.
    EXPECT_FALSE(HorseManager::LoadedHorse() && HorseManager::LoadedHorse()->IsActive());
    EXPECT_TRUE(WasLogged("Failed to find a valid spawn location for the horse"));
}

TEST_F(HorseTest, ComesFromUphillToo) {
    Spawn(R"(return object "Hill" { position = { 200, 0, 0 },
        object "Foot" { layer = "Ground", BoxCollider { center = { 0, -0.5, 0 }, size = { 4, 1, 4 } } },
        object "Top" { layer = "Ground", BoxCollider { center = { 0, 3.5, -16 }, size = { 20, 1, 20 } } } })");
    // The foot is a small plate at height 0, and the top a large one at height 4 that begins six
    // metres behind the hero. The horse has to come out on the upper one.
    Hero().Owner().SetPosition({200, 0, 0});
    Tick(2);
    HorseManager::SummonHorse(BAY);
    Tick(4);
    ASSERT_TRUE(Horse().IsActive());
    EXPECT_NEAR(HorsePosition().y, 4.0f, 0.1f);
}

TEST_F(HorseTest, AFallingHorseHangsStillDuringAPause) {
    Ride({0, 0, 0});
    Devices::Key("W", true);
    RunFor(1.0f);
    // High enough that the horse is still falling after five frames, with W held all the while.
    Horse().RootTransform().SetPosition({0, 10, 0});
    Tick(5);
    // The pause begins with the next frame, whose steps have already been timed.
    const Vec3 paused = HorsePosition();
    TimeManager::Pause();
    Tick(30);
    EXPECT_EQ(HorsePosition(), paused);
}

TEST_F(HorseTest, AFightCallsTheRiderDownEvenWhileMounting) {
    Horse().OnSpawn({1, 0, 0}, Quat(), false);
    Hero().MountHorse(Horse());
    RunFor(0.5f);
    // Half a second in, the hero is still mounting, so the fight has to undo an unfinished mount.
    Hero().SendMessage("OnPlayerEnterCombat");
    RunFor(3.0f);
    // No parent either: the hero must not stay attached to the horse.
    EXPECT_FALSE(Hero().IsRiding() || Hero().Owner().Parent());
    EXPECT_EQ(Horse().State(), HorseState::Idle);
    EXPECT_EQ(Hero().FollowCamera().target, Hero().TargetLookAt());
}

TEST_F(HorseTest, ARiderPushedAsideWhileSheathingStillEndsInTheSaddle) {
    // With the weapon drawn, mounting has to begin with sheathing it.
    Draw();
    Horse().OnSpawn({1, 0, 0}, Quat(), false);
    Hero().MountHorse(Horse());
    Tick();
    // Ten metres from where the hero stood, yet the mount must still end at the rider's place on
    // the horse.
    Hero().Owner().SetPosition({-8, 0, 6});
    RunFor(6.0f);
    ASSERT_TRUE(Hero().IsRiding());
    EXPECT_LT(Distance(Hero().Owner().Position(), Horse().RiderLink().Position()), 0.01f);
}

TEST_F(HorseTest, MountingSurvivesTheWeaponBeingPutAwayByItself) {
    Horse().OnSpawn({1, 0, 0}, Quat(), false);
    // Mounts a tenth of a second before and after the weapon is put away by itself. In both cases
    // the hero still counts as being in combat stance, so the two ways of sheathing meet.
    for (const float lateness : {-0.1f, 0.1f}) {
        Press("SheatheWeapon");
        RunFor(Hero().SheatheWeaponDelay() + lateness);
        ASSERT_TRUE(Hero().IsInCombatStance());
        Hero().MountHorse(Horse());
        RunFor(4.0f);
        ASSERT_EQ(Horse().State(), HorseState::Exploration) << lateness;
        // Ends the round on foot, so that the next one can draw the weapon again.
        Press("DismountHorse");
        RunFor(2.0f);
    }
}

TEST_F(HorseTest, NobodyDismountsWithoutControlOrIntoAWall) {
    // Close beside the arena's edge, so there is little room to get down on that side.
    Ride({-59.3f, 0, 0});
    Hero().SetControllable(false);
    // Ignored, as the hero has no control; the same press works below once control is back.
    Press("DismountHorse");
    RunFor(2.0f);
    ASSERT_TRUE(Hero().IsRiding());

    Hero().SetControllable(true);
    Press("DismountHorse");
    RunFor(2.0f);
    EXPECT_FALSE(Hero().IsRiding());
    // The hero must come down on the inner side of the wall.
    EXPECT_GT(Hero().Owner().Position().x, -59.7f);
}

TEST_F(HorseTest, ARecordOnlyCountsInItsSceneAndPutsTheHorseBackIntoTheWater) {
    SaveState state;
    HorseManager::Save(state);
    // A horse that is not out leaves no record.
    EXPECT_FALSE(state.horseSaveData);

    Ride(OPEN_WATER);
    RunFor(2.0f);
    HorseManager::Save(state);
    ASSERT_TRUE(state.horseSaveData && state.horseSaveData->swimmingSaveData);
    // Noted before the horse is taken out of the water, as the place to compare with after
    // loading.
    const Vec3 afloat = HorsePosition();
    Horse().OnDeepWaterExit();
    EXPECT_FALSE(Horse().GetSwimmingSaveData());

    Scenes::Load("Sandbox_Arena");
    RunFor(0.5f);
    // A record from another scene brings no horse out and is kept, which lets the test correct its
    // name and load it again.
    state.horseSaveData->sceneName = "Elsewhere";
    HorseManager::Load(state);
    EXPECT_FALSE(Horse().IsActive());

    state.horseSaveData->sceneName = Scenes::ActiveName();
    HorseManager::Load(state);
    RunFor(1.0f);
    // A record that was used is cleared from the state, and the horse swims again at the height
    // and place it was saved at.
    EXPECT_FALSE(state.horseSaveData);
    EXPECT_TRUE(Horse().IsSwimming());
    EXPECT_LT(Distance(HorsePosition(), afloat), 0.01f);
}

}
}
