/*
 * Covers what the player sees and hears of combat: corpses, damage numbers, a volley of arrows and
 * the camera that films a shot. The suites for deaths, popups and volleys are aliases of
 * CombatTest and share its fixture, while ShotCamera adds an archer, a target and the action
 * camera. Outcomes that depend on chance are fixed by Random::Script just before the draw. Most
 * checks depend on time, so the length of each RunFor is part of what is tested.
 */
#include "CombatTest.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/combat/feedback/DamagePopup.h"
#include "game/combat/feedback/DamagePopupManager.h"
#include "game/combat/feedback/DisolveBodyEffect.h"
#include "game/combat/feedback/shot_camera/AS_ActionCamera.h"
#include "game/combat/feedback/shot_camera/DeadlyShotProjectile.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/combat/skills/CollisionHelpers.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {
namespace {

using Deaths = CombatTest;

TEST_F(Deaths, ACorpseLiesDissolvesAndIsHiddenOrRemoved) {
    // Returns a Ref because the body may be destroyed during the test, after which the Ref tests
    // as false.
    const auto corpse = [&](std::string_view mode) -> Ref<Character> {
        return Fighter("Bandit", {},
                       fmt::format("MeshRenderer {{}}, DisolveBodyOnCharacterDeath {{ disolveMaterial = "
                                   "'materials/dissolve', destroyMode = '{}' }}",
                                   mode));
    };
    const Ref<Character> hidden = corpse("Disable"), removed = corpse("Destroy");
    hidden->Kill();
    removed->Kill();
    RunFor(5.5f);
    // After 5.5 s the body is about half dissolved, and by 6.2 s it is gone.
    EXPECT_NEAR(hidden->GetComponent<Renderer>()->SharedMaterials()[0]->GetFloat("_Amount"), 0.5f, 0.06f);
    // The asset itself keeps its value, so the body dissolves on a material of its own and other
    // users of the asset are not affected.
    EXPECT_EQ(Assets::Load<Material>("materials/dissolve")->GetFloat("_Amount"), 0.0f);
    RunFor(0.7f);
    EXPECT_FALSE(hidden->Owner().IsActive());
    EXPECT_FALSE(removed);
}

TEST_F(Deaths, AReversibleDissolveGivesTheMaterialsBackHoweverItEnds) {
    GameObject& horse = Spawn("return object 'Horse' { MeshRenderer {}, require('lib/fighter').dissolve_effect(0) }");
    auto& effect = *horse.GetComponent<DisolveBodyEffect>();
    const auto shader = [&] { return horse.GetComponent<Renderer>()->SharedMaterials()[0]->GetShader(); };
    // The effect runs out, is stopped, or is cut off when its object is switched off. The three
    // act on the same horse in turn, so each must also leave the effect fit to play again.
    const std::function<void()> endings[] = {[&] { RunFor(1.0f); }, [&] { effect.Stop(); },
                                             [&] { horse.SetActive(false); }};
    for (const auto& end : endings) {
        effect.Play();
        RunFor(0.3f);
        // Played again while it still runs, the effect must not take the dissolve material for the
        // original that it has to give back.
        effect.Play();
        RunFor(0.3f);
        EXPECT_EQ(shader(), Shader::Dissolve);
        end();
        EXPECT_EQ(shader(), Shader::Lit);
        EXPECT_FALSE(effect.IsDissolving());
    }
}

TEST_F(Deaths, ARagdollFallsAndNoLongerCatchesShots) {
    Spawn("return object 'Floor' { position = { 0, -0.5, 0 }, BoxCollider { size = { 20, 1, 20 } } }");
    Character& victim = Fighter("Bandit", {}, R"(Ragdoll { impactForce = 120 },
        require("lib/skeletons/humanoid"):objects(require("lib/fighter").ragdoll_limbs()))");
    Tick();
    // The blow lands at z 1, in front of the body, so the push goes towards -Z. It must come
    // before the death, because the ragdoll takes its direction from the last hit.
    victim.SendMessage("OnHitByAttack", AttackHitInfo{.position = {0, 1.3f, 1}});
    victim.Kill();
    RunFor(3.0f);
    const Vec3 head = victim.Owner().FindDescendant("Head")->Position();
    // The floor's top is at 0: above it the head has not sunk through, and below 0.6 the body is
    // no longer standing.
    EXPECT_THAT(head.y, testing::AllOf(testing::Gt(0.0f), testing::Lt(0.6f)));
    EXPECT_LT(head.z, -0.3f);
    EXPECT_TRUE(Physics::OverlapSphere(UP, 1.0f, LayerMask::Of(LayerByName("Hitbox"))).empty());
}

TEST_F(Deaths, TheDeadAreReplacedAtASpawnPoint) {
    const Ref<Character> victim = Fighter("Bandit", {}, R"(
        ResurectOnCharacterDeath { delay = 1, characterPrefab = object "Heir" {}, spawnPoints = { ref "A", ref "B" } },
        object "A" {}, object "B" { position = { 7, 0, 0 } })");
    victim->Kill();
    // Picks index 1, the spawn point B at x 7, and is set before the delay of one second runs out,
    // when the choice is made.
    Random::Script({1});
    RunFor(1.1f);
    EXPECT_FALSE(victim);
    EXPECT_EQ(Scenes::FindObject("Heir(Clone)")->Position().x, 7.0f);
}

using Popups = CombatTest;

TEST_F(Popups, TakeTheirStyleAndAreReused) {
    GameObject& manager =
        Spawn("return object 'Popups' { DamagePopupManager { damagePopupPrefab = 'effects/damage_popup' } }");
    // The first two styles share the bit 8 and still differ in colour, so the colour depends on
    // the combination and not on that bit alone.
    const std::pair<int, Color> styles[] = {{8 | 4, {1, 0, 1}}, {16 | 8, {0, 1, 0}}, {2 | 4, {1, 0, 0}}};
    // The second round must find the popups of the first: four children again, not eight, show
    // that they were reused.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [style, color] : styles) DamagePopupManager::Show(Vec3(), 12, style);
        DamagePopupManager::ShowStandard(Fighter("Bandit").Owner(), 125, true);
        ASSERT_EQ(manager.Children().size(), 4u);
        const auto texts = manager.GetComponentsInChildren<TextMesh>();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(texts[i]->GetColor(), styles[i].second);
        EXPECT_EQ(texts[3]->Text(), "125");
        EXPECT_FLOAT_EQ(manager.Children()[3]->Position().y, 1.8f);
        RunFor(1.5f);
        EXPECT_TRUE(manager.GetComponentsInChildren<DamagePopup>().empty());
    }
}

TEST_F(Popups, NumbersThatComeTogetherDoNotCoverEachOther) {
    // Removes the fixture's text system, and the tick lets the removal take effect before the
    // scene script brings its own.
    Destroy(CombatTextSystem::Instance()->Owner());
    Tick();
    Spawn("return object 'Services' { require 'lib/combat_scene' }");
    Spawn("return object 'Eye' { position = { 0, 2, -6 }, Camera {} }");
    // The first two are close enough to overlap and the third is far off. Only the first should be
    // lifted, while the third stays near the height of the second.
    for (const float x : {0.0f, 0.5f, 8.0f}) CombatTextSystem::CreateCombatText({10, RIGHT * x});
    RunFor(0.3f);
    const auto numbers = CombatTextSystem::Instance()->Owner().Children();
    EXPECT_GT(numbers[0]->Position().y - numbers[1]->Position().y, 0.3f);
    EXPECT_NEAR(numbers[2]->Position().y, numbers[1]->Position().y, 0.25f);
}

using Volley = CombatTest;

TEST_F(Volley, ReportsWhomItStrikesSoundsAtThePaceOfTimeAndRemovesItself) {
    Spawn("return object 'Clock' { TimeManager {} }");
    Character& victim = Fighter("Bandit", {}, "require('lib/fighter').hitbox { radius = 0.9 }");
    // A Ref, so that the test can see the volley remove itself.
    const Ref<GameObject> volley = Instantiate(*Assets::Load<GameObject>("sandbox/combat/volley"));
    Character* struck = nullptr;
    volley->GetComponent<RainOfArrowsParticleCollisionHelper>()->Collided.Add(
        &victim, [&](Character& other) { struck = &other; });
    Tick();
    const auto& source = *volley->GetComponent<AudioSource>();
    EXPECT_TRUE(source.IsPlaying());
    // The pitch follows the time scale, so slowed time also slows the sound.
    TimeManager::SetTimeScaleNow(0.25f);
    Tick(2);
    EXPECT_EQ(source.Pitch(), 0.25f);
    TimeManager::SetTimeScaleNow(1.0f);
    RunFor(1.8f);
    EXPECT_EQ(struck, &victim);
    EXPECT_TRUE(volley);
    RunFor(0.3f);
    EXPECT_FALSE(volley);
}

class ShotCamera : public CombatTest {
protected:
    // The archer and the target are members and already exist when this body runs. The camera is
    // fetched here because the script has to create it first.
    ShotCamera() {
        Spawn("return object 'Services' { TimeManager {}, require 'lib/combat_scene' }");
        m_camera = AS_ActionCamera::GetInstance();
    }
    /// Fires at a bandit 12 m ahead, with the roll for filming and the preset given.
    void Fire(int chance, double roll, double preset, Vec3 from = UP) {
        auto* shots = CombatUtils::InstantiateProjectile(Assets::Load<GameObject>("projectiles/skills/deadly_shot"));
        auto& driver = *shots->SpawnAndFire(&m_archer, from, Quat())->GetComponent<DeadlyShotProjectile>();
        driver.SetSlowMotionChance(chance);
        Random::Seed(1);
        // OnFired draws the roll first and the preset second. The script is set after the launch,
        // so a draw made there cannot use up these values.
        Random::Script({roll, preset});
        driver.OnFired();
    }
    void ExpectTheHitInView() {
        // Waits for the hit for at most 600 frames, so a shot that never lands fails the checks
        // below instead of hanging the test.
        for (int frame = 0; frame < 600 && !m_camera->shot.hitTarget; ++frame) Tick();
        RunFor(1.0f);
        const GameObject& camera = m_camera->Owner();
        // Measured to a point 1 m above the target's feet, near the middle of the body.
        const Vec3 toTarget = m_target.Owner().Position() + UP - camera.Position();
        EXPECT_EQ(Camera::OnScreen(), m_camera->GetComponent<Camera>());
        EXPECT_LT(Length(toTarget), 6.0f);
        // A dot product of 0.8 is about 37 degrees, so the target lies within that angle of the
        // centre of the view.
        EXPECT_GT(Dot(Normalized(toTarget), camera.Forward()), 0.8f);
        EXPECT_LE(Time::Scale(), 0.5f);
    }

    Camera& MakeCamera() { return GameObject::Create("Camera").AddComponent<Camera>(); }

    Character& m_archer = Fighter("Player");
    Character& m_target = Fighter("Bandit", {0, 0, 12});
    Ref<AS_ActionCamera> m_camera;
};

TEST_F(ShotCamera, EveryPresetShowsTheHitAndPutsAllBack) {
    Camera &on = MakeCamera(), &off = MakeCamera();
    // One camera is off from the start, to show that the film restores the state each had and does
    // not simply switch them all on.
    off.SetEnabled(false);
    for (int preset = 0; preset < 4; ++preset) {
        SCOPED_TRACE(preset);
        Fire(100, 98, preset);
        ExpectTheHitInView();
        RunFor(3.0f);
        EXPECT_EQ(Camera::OnScreen(), &on);
        EXPECT_FALSE(off.IsEnabled());
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
}

TEST_F(ShotCamera, AShotThatOnlyGrazesItsTargetIsShownToo) {
    for (int preset = 0; preset < 4; ++preset) {
        SCOPED_TRACE(preset);
        // Sends the camera far back, so that a good view cannot be a leftover of the film before.
        m_camera->SetPosition(FORWARD * -50.0f);
        Fire(100, 0, preset, UP + RIGHT * 0.55f);
        ExpectTheHitInView();
        RunFor(3.0f);
    }
}

TEST_F(ShotCamera, AMarksmansArrowIsFollowedToItsEnemyAndAMissEndsTheFilm) {
    m_target.Owner().SetTag("Enemy");
    auto* arrows = CombatUtils::InstantiateProjectile(Assets::Load<GameObject>("projectiles/marksman_arrow"));
    const auto loose = [&] {
        // A roll of 0 passes and the 2 chooses the preset, in the same order as in Fire.
        Random::Script({0, 2});
        arrows->SpawnAndFire(&m_archer, UP + FORWARD, Quat());
        Tick(2);
        EXPECT_TRUE(m_camera->IsCameraActionRunning() && !m_camera->shot.hitTarget);
    };
    loose();
    ExpectTheHitInView();
    RunFor(3.0f);

    loose();
    // Moves the target out of the line of flight, so the arrow ends without a hit and the film has
    // to stop by itself.
    m_target.Owner().SetPosition(RIGHT * 9.0f);
    while (arrows->AnyActiveInstances()) Tick();
    EXPECT_FALSE(m_camera->IsCameraActionRunning() || m_camera->IsSlowMotionActionRunning());
}

TEST_F(ShotCamera, AFailedRollFilmsNothingAndAKillEndsTheFilmAtOnce) {
    // A roll of 99 fails even with a chance of 100, whereas the 98 used for the presets passes.
    Fire(100, 99, 0);
    EXPECT_FALSE(m_camera->IsSlowMotionActionRunning());
    RunFor(1.0f);

    Fire(100, 0, 0);
    EXPECT_TRUE(m_camera->IsCameraActionRunning());
    m_target.Kill();
    RunFor(1.5f);
    EXPECT_FALSE(m_camera->IsCameraActionRunning() || m_camera->IsSlowMotionActionRunning());
}

TEST_F(ShotCamera, APauseHoldsItsTimersAndItsEndRestoresTime) {
    m_camera->StartSlowMotionAction(0.1f, 1.0f, true);
    Tick();
    TimeManager::Pause();
    // The pause lasts longer than the one second of slow motion, so if the timer ran on, time
    // would be back to normal after it.
    RunFor(2.0f);
    TimeManager::UnPause();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    // Destroyed in the middle of its slow motion, the camera must still give back the normal time
    // scale.
    Destroy(m_camera->Owner());
    RunFor(1.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

}
}
