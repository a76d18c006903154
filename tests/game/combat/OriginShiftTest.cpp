/*
 * Fires shots at a Bandit 12 units ahead, moves the whole world 500 units sideways before they
 * strike and checks that the Bandit is still what they hit. One case shifts during an arrow's
 * flight, the other between a skill shot's aiming and its going off.
 */
#include "CombatTest.h"
#include "engine/object/Scenes.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/combat/projectiles/PooledProjectile.h"
#include "game/combat/projectiles/SkillBulletController.h"

namespace Velmorian {
namespace {

constexpr Vec3 CHEST{0.0f, 1.2f, 0.0f};
// Far larger than the distance to the target, so a shot that kept its old position or aim would
// miss clearly.
constexpr Vec3 SHIFT{-500.0f, 0.0f, 0.0f};

/// A streamed world moves its origin back while shots are on their way: all that stands in it moves, and each shot
/// still goes to what it was aimed at.
class ShotsAcrossAShift : public CombatTest {
protected:
    static CombatProjectile& Shots(std::string_view path) {
        return *CombatUtils::InstantiateProjectile(Assets::Load<GameObject>(path));
    }
    PooledProjectile& Shoot(std::string_view path) {
        return *Shots(path).SpawnAndFire(&m_archer, CHEST, Quat(), m_target.Owner().Position() + CHEST);
    }
    // The roots are gathered at the moment of the shift, so whatever the test has spawned by then
    // is part of the move.
    static void ShiftTheWorld() {
        const std::vector<GameObject*> world = Scenes::ActiveRoots();
        Scenes::ShiftOrigin(SHIFT, world);
    }

    Character& m_archer = Fighter("Guard");
    Character& m_target = Fighter("Bandit", {0, 0, 12});
};

TEST_F(ShotsAcrossAShift, AnArrowInFlightStrikesItsMark) {
    Shoot("projectiles/arrow");
    // Long enough for the arrow to leave, but too short for it to cover the 12 units.
    RunFor(0.05f);
    ShiftTheWorld();
    RunFor(2.0f);
    EXPECT_EQ(HitsOn(m_target).size(), 1u);
    EXPECT_EQ(m_target.Health(), FULL - BLOW);
}

TEST_F(ShotsAcrossAShift, ASkillsShotAimedBeforeTheShiftGoesOffAtItsMark) {
    auto& bullet = *Shoot("projectiles/skills/incinerate").GetComponent<SkillBulletController>();
    std::vector<std::string> struck;
    bullet.CollidedAll.Add(&bullet, [&](SkillBulletController&, std::span<const SkillBulletController::HitInfo> hits) {
        for (const auto& hit : hits) struck.push_back(hit.gameObject->GetName());
    });
    // The aim was set when the shot was spawned; OnFired then uses it at once, without a tick that
    // could correct it.
    ShiftTheWorld();
    bullet.OnFired();
    EXPECT_THAT(struck, testing::ElementsAre("Bandit(Clone)"));
}

}
}
