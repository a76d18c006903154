#include "CombatTest.h"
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
#include "game/core/time/TimeManager.h"

namespace Velmorian {
namespace {

using Deaths = CombatTest;

TEST_F(Deaths, ACorpseLiesDissolvesAndIsHiddenOrRemoved) {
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
    EXPECT_NEAR(hidden->GetComponent<Renderer>()->SharedMaterials()[0]->GetFloat("_Amount"), 0.5f, 0.06f);
    EXPECT_EQ(Assets::Load<Material>("materials/dissolve")->GetFloat("_Amount"), 0.0f);
    RunFor(0.7f);
    EXPECT_FALSE(hidden->Owner().IsActive());
    EXPECT_FALSE(removed);
}

TEST_F(Deaths, AReversibleDissolveGivesTheMaterialsBackHoweverItEnds) {
    GameObject& horse = Spawn("return object 'Horse' { MeshRenderer {}, require('lib/fighter').dissolve_effect(0) }");
    auto& effect = *horse.GetComponent<DisolveBodyEffect>();
    const auto shader = [&] { return horse.GetComponent<Renderer>()->SharedMaterials()[0]->GetShader(); };
    const std::function<void()> endings[] = {[&] { RunFor(1.0f); }, [&] { effect.Stop(); },
                                             [&] { horse.SetActive(false); }};
    for (const auto& end : endings) {
        effect.Play();
        RunFor(0.3f);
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
    victim.SendMessage("OnHitByAttack", AttackHitInfo{.position = {0, 1.3f, 1}});
    victim.Kill();
    RunFor(3.0f);
    const Vec3 head = victim.Owner().FindDescendant("Head")->Position();
    EXPECT_THAT(head.y, testing::AllOf(testing::Gt(0.0f), testing::Lt(0.6f)));
    EXPECT_LT(head.z, -0.3f);
    EXPECT_TRUE(Physics::OverlapSphere(UP, 1.0f, LayerMask::Of(LayerByName("Hitbox"))).empty());
}

TEST_F(Deaths, TheDeadAreReplacedAtASpawnPoint) {
    const Ref<Character> victim = Fighter("Bandit", {}, R"(
        ResurectOnCharacterDeath { delay = 1, characterPrefab = object "Heir" {}, spawnPoints = { ref "A", ref "B" } },
        object "A" {}, object "B" { position = { 7, 0, 0 } })");
    victim->Kill();
    Random::Script({1});
    RunFor(1.1f);
    EXPECT_FALSE(victim);
    EXPECT_EQ(Scenes::FindObject("Heir(Clone)")->Position().x, 7.0f);
}

using Popups = CombatTest;

TEST_F(Popups, TakeTheirStyleAndAreReused) {
    GameObject& manager =
        Spawn("return object 'Popups' { DamagePopupManager { damagePopupPrefab = 'effects/damage_popup' } }");
    const std::pair<int, Color> styles[] = {{8 | 4, {1, 0, 1}}, {16 | 8, {0, 1, 0}}, {2 | 4, {1, 0, 0}}};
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

class ShotCamera : public CombatTest {
protected:
    ShotCamera() {
        Spawn("return object 'Services' { TimeManager {}, require 'lib/combat_scene' }");
        m_camera = AS_ActionCamera::GetInstance();
    }
    /// Fires at a bandit 12 m ahead, with the roll for filming and the preset given.
    void Fire(int chance, double roll, double preset) {
        auto* shots = CombatUtils::InstantiateProjectile(Assets::Load<GameObject>("projectiles/skills/deadly_shot"));
        auto& driver = *shots->SpawnAndFire(&m_archer, UP, Quat())->GetComponent<DeadlyShotProjectile>();
        driver.SetSlowMotionChance(chance);
        Random::Seed(1);
        Random::Script({roll, preset});
        driver.OnFired();
    }
    Camera& MakeCamera() { return GameObject::Create("Camera").AddComponent<Camera>(); }

    Character& m_archer = Fighter("Player");
    Character& m_target = Fighter("Bandit", {0, 0, 12});
    Ref<AS_ActionCamera> m_camera;
};

TEST_F(ShotCamera, EveryPresetShowsTheHitAndPutsAllBack) {
    Camera &on = MakeCamera(), &off = MakeCamera();
    off.SetEnabled(false);
    for (int preset = 0; preset < 4; ++preset) {
        SCOPED_TRACE(preset);
        Fire(100, 98, preset);
        for (int frame = 0; frame < 600 && !m_camera->shot.hitTarget; ++frame) Tick();
        RunFor(1.0f);
        EXPECT_EQ(Camera::OnScreen(), m_camera->GetComponent<Camera>());
        EXPECT_LT(Distance(m_camera->Owner().Position(), m_target.Owner().Position()), 6.0f);
        EXPECT_LE(Time::Scale(), 0.5f);
        RunFor(3.0f);
        EXPECT_EQ(Camera::OnScreen(), &on);
        EXPECT_FALSE(off.IsEnabled());
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
}

TEST_F(ShotCamera, AFailedRollFilmsNothingAndAKillEndsTheFilmAtOnce) {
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
    RunFor(2.0f);
    TimeManager::UnPause();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    Destroy(m_camera->Owner());
    RunFor(1.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

}
}
