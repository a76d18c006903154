#include "HeroTest.h"
#include "game/core/time/TimeManager.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/horse/HorseController.h"
#include "game/player/horse/HorseManager.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/SaveState.h"

namespace Velmorian {
namespace {

const std::string BAY = "mounts/bay_horse";
const std::string GREY = "mounts/grey_horse";

class HorseTest : public HeroTest {
protected:
    static HorseController& Horse() { return *Ref(HorseManager::LoadedHorse()); }
    static Vec3 HorsePosition() { return Horse().RootTransform().Position(); }

    void Ride(Vec3 position) {
        Horse().OnSpawn(position, Quat(), false);
        Hero().OnForceMountHorse(Horse());
        Tick(2);
    }
};

TEST_F(HorseTest, ANewMountAppearsOnlyWhereTheOldOneStood) {
    HorseManager::CacheEquippedHorse(GREY);
    EXPECT_EQ(HorseManager::LoadedHorseResourcePath(), GREY);
    EXPECT_FALSE(Horse().IsActive());

    const Vec3 pasture(5, 0, 8);
    Horse().OnSpawn(pasture, Quat(), false);
    HorseManager::CacheEquippedHorse(BAY);
    Tick(2);
    EXPECT_EQ(Scenes::FindAll<HorseController>().size(), 1u);
    EXPECT_EQ(HorsePosition(), pasture);
    EXPECT_EQ(Horse().State(), HorseState::Idle);
}

TEST_F(HorseTest, ChangingTheMountUnderItsRiderSetsTheRiderDown) {
    Ride({5, 0, 8});
    HorseManager::CacheEquippedHorse(GREY);
    RunFor(0.5f);
    ASSERT_TRUE(PlayerController::Exists());
    EXPECT_EQ(Hero().FollowCamera().target, Hero().TargetLookAt());

    const Vec3 start = Hero().Owner().Position();
    Devices::Key("D", true);
    RunFor(1.0f);
    EXPECT_EQ(Motion().State(), PlayerState::Exploration);
    EXPECT_GT(Distance(Hero().Owner().Position(), start), 3.0f);
}

TEST_F(HorseTest, APathThatNamesNoHorseSummonsNothing) {
    EXPECT_FALSE(HorseManager::SummonHorse("mounts/unicorn"));
    EXPECT_FALSE(HorseManager::SummonHorse("characters/player"));
    EXPECT_TRUE(HorseManager::SummonHorse(BAY));
}

TEST_F(HorseTest, WithNoGroundBehindTheCameraTheHorseStaysAway) {
    Hero().Owner().SetPosition({0, 0, -59});
    Hero().FollowCamera().SetEnabled(false);
    Hero().GetCamera().SetPosition({0, 2, -64});
    HorseManager::SummonHorse(BAY);
    Tick(4);
    EXPECT_TRUE(WasLogged("Failed to find a valid spawn location for the horse"));
    EXPECT_FALSE(Horse().IsActive());
}

TEST_F(HorseTest, ComesFromUphillToo) {
    Spawn(R"(return object "Hill" { position = { 200, 0, 0 },
        object "Foot" { layer = "Ground", BoxCollider { center = { 0, -0.5, 0 }, size = { 4, 1, 4 } } },
        object "Top" { layer = "Ground", BoxCollider { center = { 0, 3.5, -16 }, size = { 20, 1, 20 } } } })");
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
    Horse().RootTransform().SetPosition({0, 10, 0});
    Tick(5);
    TimeManager::Pause();
    Tick(2);
    const Vec3 paused = HorsePosition();
    Tick(30);
    EXPECT_EQ(HorsePosition(), paused);
}

TEST_F(HorseTest, AFightCallsTheRiderDownEvenWhileMounting) {
    Horse().OnSpawn({1, 0, 0}, Quat(), false);
    Hero().MountHorse(Horse());
    RunFor(0.5f);
    Hero().SendMessage("OnPlayerEnterCombat");
    RunFor(3.0f);
    EXPECT_FALSE(Hero().IsRiding() || Hero().Owner().Parent());
    EXPECT_EQ(Horse().State(), HorseState::Idle);
    EXPECT_EQ(Hero().FollowCamera().target, Hero().TargetLookAt());
}

TEST_F(HorseTest, ARiderPushedAsideWhileSheathingStillEndsInTheSaddle) {
    Draw();
    Horse().OnSpawn({1, 0, 0}, Quat(), false);
    Hero().MountHorse(Horse());
    Tick();
    Hero().Owner().SetPosition({-8, 0, 6});
    RunFor(6.0f);
    ASSERT_TRUE(Hero().IsRiding());
    EXPECT_LT(Distance(Hero().Owner().Position(), Horse().RiderLink().Position()), 0.01f);
}

TEST_F(HorseTest, MountingSurvivesTheWeaponBeingPutAwayByItself) {
    Horse().OnSpawn({1, 0, 0}, Quat(), false);
    for (const float lateness : {-0.1f, 0.1f}) {
        Press("SheatheWeapon");
        RunFor(Hero().SheatheWeaponDelay() + lateness);
        ASSERT_TRUE(Hero().IsInCombatStance());
        Hero().MountHorse(Horse());
        RunFor(4.0f);
        ASSERT_EQ(Horse().State(), HorseState::Exploration) << lateness;
        Press("DismountHorse");
        RunFor(2.0f);
    }
}

TEST_F(HorseTest, NobodyDismountsWithoutControlOrIntoAWall) {
    Ride({-59.3f, 0, 0});
    Hero().SetControllable(false);
    Press("DismountHorse");
    RunFor(2.0f);
    ASSERT_TRUE(Hero().IsRiding());

    Hero().SetControllable(true);
    Press("DismountHorse");
    RunFor(2.0f);
    EXPECT_FALSE(Hero().IsRiding());
    EXPECT_GT(Hero().Owner().Position().x, -59.7f);
}

TEST_F(HorseTest, ARecordOnlyCountsInItsSceneAndPutsTheHorseBackIntoTheWater) {
    SaveState state;
    HorseManager::Save(state);
    EXPECT_FALSE(state.horseSaveData);

    Ride(OPEN_WATER);
    RunFor(2.0f);
    HorseManager::Save(state);
    ASSERT_TRUE(state.horseSaveData && state.horseSaveData->swimmingSaveData);
    const Vec3 afloat = HorsePosition();
    Horse().OnDeepWaterExit();
    EXPECT_FALSE(Horse().GetSwimmingSaveData());

    Scenes::Load("Sandbox_Arena");
    RunFor(0.5f);
    state.horseSaveData->sceneName = "Elsewhere";
    HorseManager::Load(state);
    EXPECT_FALSE(Horse().IsActive());

    state.horseSaveData->sceneName = Scenes::ActiveName();
    HorseManager::Load(state);
    RunFor(1.0f);
    EXPECT_FALSE(state.horseSaveData);
    EXPECT_TRUE(Horse().IsSwimming());
    EXPECT_LT(Distance(HorsePosition(), afloat), 0.01f);
}

}
}
