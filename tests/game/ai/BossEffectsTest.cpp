/*
 * Checks what surrounds a boss or beast: the dust and sound of its steps, the encounter that wakes
 * it, and the spawner that brings it in and takes it away. Encounter and spawner are driven by
 * moving a walker tagged as the player in and out of range and ticking a few frames for them to
 * notice. Where the creature's own decisions would get in the way, a fake mind stands in, whose
 * target and velocity the test sets by hand.
 */
#include "AITest.h"

#include "engine/ai/CreatureBrain.h"
#include "engine/effects/ParticleSystem.h"
#include "game/ai/creatureai/BossEffects.h"
#include "game/ai/creatureai/CreatureAIAudio.h"
#include "game/world/objects/DynamicCharacterSpawnCustomScript.h"

namespace Velmorian {
namespace {

/// A mind that does only what a test tells it.
class FakeMind final : public CreatureAI {
public:
    GameObject* target = nullptr;
    Vec3 velocity{0.0f};
    int returnedHome = 0;

    GameObject* CurrentTarget() const override { return target; }
    int AnimationMode() const override { return 1; }
    float WalkSpeed() const override { return 1.0f; }
    Vec3 AgentVelocity() const override { return velocity; }
    // Forgetting the target as a real mind would, it also counts the calls, so a test can tell one
    // return home from several.
    void ReturnToDefaultState() override {
        target = nullptr;
        ++returnedHome;
    }

    // The rest of the interface does nothing, so that no reaction of the mind itself can change
    // what a test measures.
    void Damage(int, AttackerKind, GameObject*, int, bool) override {}
    void SetFrozen(bool) override {}
    bool IsNavigationAgentEnabled() const override { return true; }
    void SetNavigationAgentEnabled(bool) override {}
    void StopMovement() override {}
    void ResumeMovement() override {}
    void EnterDeadState() override {}
    void RefreshWanderPosition() override {}
};

class BossEffectsTest : public AITest {};

TEST_F(BossEffectsTest, EachFootOfTheMaskRaisesItsOwnDustOnlyAtSpeed) {
    // Sockets and effects are two lists matched by position, both made from the same list of feet.
    // The dust does not play by itself, so a playing system proves that the controller started it.
    GameObject& boss = Spawn(R"(
        local feet = { "FL", "FR", "HL", "HR" }
        return object "Boss" {
          BossParticleController {
            minSpeedToShowEffects = 1,
            particleEffectSockets = map(feet, function(foot) return ref(foot) end),
            particleEffects = map(feet, function(foot) return ref(foot .. " Dust") end),
          },
          object "Model" { Animator {} },
          map(feet, function(foot, i)
            return object(foot) { position = { i, 0, 0 }, object(foot .. " Dust") { ParticleSystem { playOnEnable = false, effect = "particles/sparkle" } } }
          end),
        })");
    Tick();
    auto& controller = *boss.GetComponent<BossParticleController>();
    const auto dust = [&](const char* foot) { return boss.Find(foot)->GetComponentInChildren<ParticleSystem>(); };
    Animator& animator = *boss.GetComponentInChildren<Animator>();

    controller.OnDragonFootOnGround(6);
    EXPECT_FALSE(dust("FR")->IsPlaying()) << "too slow to raise dust";
    // This equals the minimum speed exactly, so the limit itself already counts as fast enough.
    animator.SetFloat("Speed", 1.0f);
    // These two are looked up before they play: playing takes the dust off its foot, and a lookup
    // through the foot would then find nothing. The other two stay attached and can still be found
    // that way.
    ParticleSystem* frontRight = dust("FR");
    ParticleSystem* hindLeft = dust("HL");
    controller.OnDragonFootOnGround(6);
    controller.OnDragonFootOnGround(16);
    controller.PlayParticleEffect(4);
    EXPECT_TRUE(frontRight->IsPlaying() && hindLeft->IsPlaying());
    EXPECT_FALSE(dust("FL")->IsPlaying() || dust("HR")->IsPlaying());
    EXPECT_EQ(frontRight->Owner().Parent(), nullptr) << "the dust stays where the foot came down";
    EXPECT_EQ(frontRight->Owner().Position(), boss.Find("FR")->Position());

    // The dust that was let go of goes with the body, as does the dust it still holds.
    const Ref<ParticleSystem> letGo = frontRight, held = dust("FL");
    Destroy(boss);
    Tick();
    EXPECT_FALSE(letGo || held);
}

TEST_F(BossEffectsTest, StepsSoundOnlyAboveAWalk) {
    GameObject& beast = Spawn(R"(return object "Beast" {})");
    auto& mind = beast.AddComponent<FakeMind>();
    const auto& audio = beast.AddComponent<CreatureAIAudio>();
    // The limit is 1.25 times the walking speed of 1. Both numbers are exact in floating point, so
    // this tests the boundary itself, without rounding.
    mind.velocity = {0, 0, 1.25f};
    EXPECT_FALSE(audio.IsMoving()) << "exactly a walk and a quarter is still a walk";
    mind.velocity = {0, 0, 1.3f};
    EXPECT_TRUE(audio.IsMoving());
}

TEST_F(BossEffectsTest, LeavingTheEncounterPutsItsCreatureToSleepAndSendsItHomeWhoeverItFought) {
    GameObject& encounter = Spawn(R"(return object "Lair" {
        layer = "Spawner", SphereCollider { radius = 5, trigger = true }, ActivateEncounterObject { enemy1 = ref "Boss" },
        object "Boss" { active = false },
      })");
    GameObject& boss = *encounter.Find("Boss");
    auto& mind = boss.AddComponent<FakeMind>();
    GameObject& walker = Spawn(R"(return object "Walker" { tag = "Player", layer = "Player", position = { 20, 0, 0 },
        CharacterMover { radius = 0.4, height = 1.8, center = { 0, 0.9, 0 } } })");
    // The walker has to be seen outside the trigger of radius 5 first, so that the next move is an
    // entry.
    Tick();

    walker.SetPosition({1, 0, 0});
    Tick(2);
    EXPECT_TRUE(boss.IsActive());

    // It fights a companion, not the player: he has no fight with it to end, and it goes home all the same.
    const Fighter companion = Place("hero 'Companion'", {2, 0, 0});
    int ended = 0;
    companion.Combat().CombatEnded.Add(nullptr, [&] { ++ended; });
    mind.target = &companion.body;
    walker.SetPosition({20, 0, 0});
    Tick(2);
    EXPECT_FALSE(boss.IsActive());
    // One call, not merely at least one: leaving must send the creature home a single time.
    EXPECT_EQ(mind.returnedHome, 1);
    // The companion's fight is not ended on its behalf when the player walks away.
    EXPECT_EQ(ended, 0);

    walker.SetPosition({0, 0, 1});
    Tick(2);
    EXPECT_TRUE(boss.IsActive()) << "coming back wakes the same creature";
}

TEST_F(BossEffectsTest, ASpawnedCreatureWakesTwoSecondsAfterItComes) {
    Assets::AddSource("characters/test_cub", R"(return object "Cub" {
        GenericCharacter { stats = { maxHealth = 41 } }, CreatureBrain {} })");
    Spawn(R"(return object "Glade" {
        object "Walker" { tag = "Player", layer = "Player", position = { 100, 0, 0 },
          CharacterMover { radius = 0.4, height = 1.8, center = { 0, 0.9, 0 } } },
        require("lib/spawns").spawner { id = "cubs", creatures = true, spawn = 10, despawn = 20, { "test_cub" } },
      })");
    Tick();
    // From 100 away to the spawner itself: well inside the spawn distance of 10.
    Scenes::FindObject("Walker")->SetPosition({});
    Tick(3);
    // Looked up afresh at each use, so no pointer is kept across frames.
    const auto cub = [] { return Scenes::Find<CreatureBrain>(); };
    ASSERT_NE(cub(), nullptr);
    // The two checks, at 1.9 and 2.1 seconds, bracket the wait. Frames already ticked since the
    // cub came count towards it, so they must fit into the tenth of a second left before the first
    // check.
    RunFor(1.9f);
    EXPECT_FALSE(cub()->IsNavigationAgentEnabled()) << "it waits to settle where it was put";
    RunFor(0.2f);
    EXPECT_TRUE(cub()->IsNavigationAgentEnabled());
}

// Three cubs come at one a frame, in the order of the list. The hero leaves after the first, so
// the second and third have not yet come, and only their respawn rules decide what happens to them
// when he is back.
TEST_F(BossEffectsTest, ABeastComesBackWholeAndOneNotYetComeWhenTheHeroLeftCountsAsDead) {
    Assets::AddSource("characters/test_cub", R"(return object "Cub" {
        GenericCharacter { stats = { maxHealth = 41 } }, CreatureBrain {} })");
    Spawn(R"(return object "Glade" {
        object "Walker" { tag = "Player", layer = "Player", position = { 100, 0, 0 },
          CharacterMover { radius = 0.4, height = 1.8, center = { 0, 0.9, 0 } } },
        require("lib/spawns").spawner { id = "cubs", creatures = true, spawn = 10, despawn = 20,
          { "test_cub", name = "Wounded", respawn = "Never" },
          { "test_cub", name = "Late", respawn = "Never" },
          { "test_cub", name = "Often", respawn = "EveryTime" } },
      })");
    Tick();
    GameObject& walker = *Scenes::FindObject("Walker");
    auto& spawner = *Scenes::Find<DynamicCharacterSpawnCustomScript>();
    walker.SetPosition({});
    Tick();
    ASSERT_NE(spawner.CharacterOf(0), nullptr);
    ASSERT_EQ(spawner.CharacterOf(1), nullptr) << "one a frame";
    // One point of 41 is left, so a restored wound would show in the later check.
    spawner.CharacterOf(0)->SetHealth(1);
    // Beyond the despawn distance of 20, so the next frame clears the spawner's creatures.
    walker.SetPosition({100, 0, 0});
    Tick();
    walker.SetPosition({});
    // Four frames are enough for all three to come at one a frame, so a missing one was held back
    // and is not just late.
    Tick(4);
    ASSERT_NE(spawner.CharacterOf(0), nullptr);
    EXPECT_EQ(spawner.CharacterOf(0)->Health(), 41) << "the kept health only says whether it comes";
    EXPECT_EQ(spawner.CharacterOf(1), nullptr) << "it never came, so it died, and never comes back";
    EXPECT_NE(spawner.CharacterOf(2), nullptr);
}

}
}
