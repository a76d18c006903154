/*
 * Exercises melee swings, blocks, projectiles, a meteor, object pools and the bow string by
 * running them in a small simulated world and comparing health, recorded hits and damage numbers
 * with exact expectations. The fixture spawns one Guard as the attacker; its helpers build a
 * weapon or a projectile pool from scripts and assets, and tie the weapon or shot to that Guard.
 * Time moves only when a test calls Tick or RunFor, so collisions that depend on movement need
 * those calls between the action and its check. Damage is measured against FULL health in units of
 * BLOW.
 */
#include "CombatTest.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/hits/BlockStatus.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/hits/ShieldStatus.h"
#include "game/combat/hits/SwordStatus.h"
#include "game/combat/projectiles/BowIK.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/combat/projectiles/SkillBulletController.h"
#include "game/combat/skills/mage/SkyOnFireProjectile.h"

namespace Velmorian {
namespace {

// Height at which weapons are held and shots start, so that they meet a standing fighter's body
// instead of the ground.
constexpr Vec3 CHEST{0.0f, 1.2f, 0.0f};

class Hits : public CombatTest {
protected:
    // Builds the model from a script whose function name is the kind; the doubled braces are
    // literal braces for the formatter. The status must sit on the model's root object, as
    // GetComponent looks there, and it gets its attacker before any swing can land.
    template <class Status>
    Status& Weapon(std::string_view kind, Vec3 position) {
        GameObject& model = Spawn(fmt::format("return require('lib/weapons').{} {{ name = 'Weapon' }}", kind));
        model.SetPosition(position);
        model.GetComponent<Status>()->SetAttacker(&m_attacker);
        return *model.GetComponent<Status>();
    }
    // Arms the weapon for three ticks, which gives the collision step time to see what it touches.
    // One call counts as one swing, so a second call may hurt the same enemy again.
    void Swing(MeleeStatus& weapon) {
        weapon.OnEnableCollision();
        Tick(3);
        weapon.OnDisableCollision();
    }
    static CombatProjectile& Shots(std::string_view path) {
        return *CombatUtils::InstantiateProjectile(Assets::Load<GameObject>(path));
    }
    // Fires level along the forward axis: start and aim share the same height, so a target's
    // distance is simply its z coordinate.
    PooledProjectile& Shoot(CombatProjectile& shots) {
        return *shots.SpawnAndFire(&m_attacker, CHEST, Quat(), CHEST + FORWARD * 20.0f);
    }
    void Wall(float z) {
        Spawn(fmt::format(
            "return object 'Wall' {{ position = {{ 0, 1, {} }}, BoxCollider {{ size = {{ 4, 4, 0.2 }} }} }}", z));
    }

    // Created with the fixture, after the base class and before the test body, so helpers may take
    // its address at once.
    Character& m_attacker = Fighter("Guard");
};

TEST_F(Hits, ASwingPassesThroughFriendsAndCorpsesAndHurtsOneEnemyOnce) {
    // All four fighters stand on one spot and the wall reaches from z 0.4 to 0.6 there, so one
    // swing touches everything together and only the hit rules decide who is hurt.
    const Vec3 spot{0, 0, 0.6f};
    Character &friendly = Fighter("Companion", spot), &corpse = Fighter("Bandit", spot);
    Character &first = Fighter("Bandit", spot), &second = Fighter("Bandit", spot);
    corpse.Kill();
    Wall(0.5f);
    auto& sword = Weapon<SwordStatus>("sword", CHEST);

    // The weapon overlaps its targets for three ticks without being armed, which shows that
    // contact alone does no damage.
    Tick(3);
    EXPECT_TRUE(m_texts.empty());
    Swing(sword);
    // The sum is compared because it doesn't matter which of the two living enemies is struck, as
    // long as exactly one takes a single blow.
    EXPECT_EQ(first.Health() + second.Health(), 2 * FULL - BLOW);
    EXPECT_EQ(HitsOn(first).size() + HitsOn(second).size(), 1u);
    EXPECT_TRUE(HitsOn(friendly).empty() && HitsOn(corpse).empty() && HitsOn(m_attacker).empty());
    ASSERT_EQ(m_texts.size(), 1u);
    EXPECT_EQ(m_texts[0].amount, BLOW);
    EXPECT_TRUE(m_texts[0].isPlayerDamage);

    // The limit of one victim holds per swing: a new swing lands a second blow, for two in total.
    Swing(sword);
    EXPECT_EQ(first.Health() + second.Health(), 2 * FULL - 2 * BLOW);
}

TEST_F(Hits, ABlockHoldsFromTheFrontAndTheFlankButNotFromBehind) {
    auto& sword = Weapon<SwordStatus>("sword", CHEST);
    // The shield model is parked 50 units up, out of the sword's reach; only its block status is
    // used, by handing it to the enemy's hitbox.
    auto& guard = *Weapon<ShieldStatus>("shield", UP * 50.0f).GetComponent<BlockStatus>();
    // The enemy stands ahead of the attacker. A yaw of 180 makes it face the sword and 90 shows
    // its side, and both blocks let 49 through; at 0 its back is turned and the full blow lands.
    const struct {
        float yaw;
        AttackDirection side;
        int damage;
    } cases[] = {{180, AttackDirection::Front, 49}, {90, AttackDirection::Flank, 49}, {0, AttackDirection::Back, BLOW}};
    for (const auto& [yaw, side, damage] : cases) {
        Character& enemy = Fighter("Bandit", FORWARD);
        enemy.Owner().SetRotation(Euler(0, yaw, 0));
        enemy.SetIsBlocking(true);
        enemy.GetComponentInChildren<CharacterHitbox>()->SetBlockStatus(&guard);
        Swing(sword);
        EXPECT_EQ(IsEffectPlaying("Block"), side != AttackDirection::Back) << yaw;
        EXPECT_EQ(FULL - enemy.Health(), damage) << yaw;
        EXPECT_EQ(HitsOn(enemy).at(0).direction, side);
        // The enemy is removed and a second passes so that the flank case's block effect has ended
        // before the last case checks that none is playing.
        DestroyNow(&enemy.Owner());
        RunFor(1.0f);
    }
}

TEST_F(Hits, AStaggerNeedsBothRolls) {
    Character& brute =
        *Spawn("return object 'Brute' { GenericCharacter { stats = { staggerChance = 30, staggerResistance = 40 } } }")
             .GetComponent<Character>();
    // With a chance of 30 and a resistance of 40, the first roll must be below 30 and the second
    // above 40. So 29 and 41 stagger, while 30 or 40, exactly on a limit, does not.
    for (const auto& [chanceRoll, resistanceRoll, staggers] :
         {std::tuple{29.0, 41.0, true}, {30.0, 41.0, false}, {29.0, 40.0, false}}) {
        Random::Script({chanceRoll, resistanceRoll});
        EXPECT_EQ(AttackHitInfo::Roll(brute, brute, {}, {}, true).canStagger, staggers)
            << chanceRoll << ' ' << resistanceRoll;
        // Both rolls are drawn even when the first has already failed, so the number of draws
        // never depends on the outcome.
        EXPECT_EQ(Random::ScriptedDrawsLeft(), 0);
    }
}

TEST_F(Hits, AShieldHurtsOnlyThroughASolverAndIsNeverBlocked) {
    Character& enemy = Fighter("Bandit", FORWARD);
    auto& shield = Weapon<ShieldStatus>("shield", CHEST);
    Swing(shield);
    EXPECT_EQ(enemy.Health(), FULL);
    EXPECT_FALSE(HitsOn(enemy).at(0).canBeBlocked);

    // The solver deals its 7 points itself and leaves the damage result alone. Before it is added,
    // the same swing records a hit but costs no health.
    shield.CustomDamageSolver.Add(
        &shield, [](Character& defender, Character& attacker, DamageResult&) { defender.TakeDamage(&attacker, 7); });
    Swing(shield);
    EXPECT_EQ(enemy.Health(), FULL - 7);
}

TEST_F(Hits, AWeaponPutAwayInMidSwingComesBackDisarmed) {
    auto& sword = Weapon<SwordStatus>("sword", CHEST);
    sword.OnEnableCollision();
    sword.Owner().SetActive(false);
    sword.Owner().SetActive(true);
    // Switching the object off must drop the armed state, or the weapon would hurt on contact
    // after its return without a new swing.
    EXPECT_FALSE(sword.IsArmed());
}

TEST_F(Hits, EachClawOfAGroupStrikesItsOwnVictim) {
    // The beast stands at x 20 and its claws hang one unit to either side and one ahead, so they
    // reach world x 19 and 21 at z 1, exactly where the two guards stand.
    Character& beast = Fighter("Predator_Wolf", {20, 0, 0}, R"(
        UnarmedAttackController { unarmedAttackTriggers = { ref "Claws" } },
        object "Claws" { UnarmedAttackGroup { id = "rake", unarmedAttackTriggers = { ref "Left", ref "Right" } } },
        with(require("lib/weapons").body_part("Left", "left", 0.3), { position = { -1, 1, 1 } }),
        with(require("lib/weapons").body_part("Right", "right", 0.3), { position = { 1, 1, 1 } }))");
    Character &left = Fighter("Guard", {19, 0, 1}), &right = Fighter("Guard", {21, 0, 1});
    Tick();
    // The group's id is matched with its case: "Rake" finds nothing, while "rake" below sets off
    // both claws.
    beast.SendMessage("OnMeleeAttackBegin", "Rake");
    Tick(3);
    EXPECT_EQ(left.Health(), FULL);
    beast.SendMessage("OnMeleeAttackBegin", "rake");
    Tick(3);
    EXPECT_EQ(left.Health(), FULL - BLOW);
    EXPECT_EQ(right.Health(), FULL - BLOW);
    EXPECT_TRUE(m_texts.empty());
}

TEST_F(Hits, EveryKindOfShotHurtsTheFirstEnemyOnceAtAnyFrameRate) {
    Character &near = Fighter("Bandit", {0, 0, 7}), &far = Fighter("Bandit", {0, 0, 8});
    for (const char* path : {"projectiles/arrow", "projectiles/fire_bolt", "projectiles/bullet"}) {
        CombatProjectile& shots = Shots(path);
        // At 15 frames a second a shot covers far more ground in a step than at 144, yet it must
        // neither skip the near enemy nor hit it twice.
        for (const float framesPerSecond : {15.0f, 144.0f}) {
            near.SetHealth(FULL);
            Shoot(shots);
            RunFor(1.0f, 1.0f / framesPerSecond);
            EXPECT_EQ(near.Health(), FULL - BLOW) << path << " at " << framesPerSecond;
            // The hit must be reported between z 6.0 and 6.8, on the near side of the enemy
            // centred at 7, and not wherever the step happened to end.
            EXPECT_NEAR(HitsOn(near).back().position.z, 6.4f, 0.4f) << path << " at " << framesPerSecond;
            EXPECT_FALSE(shots.AnyActiveInstances());
        }
    }
    EXPECT_EQ(far.Health(), FULL);
}

TEST_F(Hits, AWallStopsShotsAndAHeldArrowTouchesNothing) {
    Character& enemy = Fighter("Bandit", {0, 0, 8});
    Wall(4.0f);
    CombatProjectile& arrows = Shots("projectiles/arrow");
    Shoot(arrows);
    Shoot(Shots("projectiles/bullet"));
    // Spawned but not fired, this arrow is placed right inside the enemy; for three seconds it
    // must not hurt, move or expire.
    GameObject& held = arrows.Spawn()->Owner();
    held.SetPosition({0, 1, 8});
    RunFor(3.0f);
    EXPECT_EQ(enemy.Health(), FULL);
    EXPECT_TRUE(held.IsActive());
    EXPECT_EQ(held.Position(), Vec3(0, 1, 8));
}

TEST_F(Hits, APenetratingBulletReportsNearestFirst) {
    // The targets are created from the farthest to the nearest, so the expected order can't come
    // from the order of creation.
    Wall(9.0f);
    Fighter("Predator_Wolf", {0, 0, 6});
    Fighter("Bandit", {0, 0, 3});
    auto& bullet = *Shoot(Shots("projectiles/skills/incinerate")).GetComponent<SkillBulletController>();
    std::vector<std::string> struck;
    bullet.CollidedAll.Add(&bullet, [&](SkillBulletController&, std::span<const SkillBulletController::HitInfo> hits) {
        for (const auto& hit : hits) struck.push_back(hit.gameObject->GetName());
    });
    // The hits are reported inside this call, with no tick in between, so the listener has to be
    // attached first.
    bullet.OnFired();
    EXPECT_THAT(struck, testing::ElementsAre("Bandit(Clone)", "Predator_Wolf(Clone)", "Wall(Clone)"));
}

TEST_F(Hits, TheLoneMeteorPassesItsCasterStrikesOnceAndReturnsToItsPool) {
    Fighter("Bandit", DOWN * 4.0f);
    Pool<SkyOnFireProjectile> pool(Assets::Load<GameObject>("sandbox/combat/meteor"));
    SkyOnFireProjectile& meteor = pool.GetObject();
    std::vector<std::string> struck;
    meteor.Collided.Add(&meteor, [&](SkyOnFireProjectile&, GameObject& other) { struck.push_back(other.GetName()); });
    // The meteor starts 5 units above the caster and the Bandit is 4 below, so its fall leads
    // straight through the caster.
    meteor.Owner().SetPosition(UP * 5.0f);
    meteor.SetAttacker(&m_attacker);
    meteor.OnRelease();
    RunFor(1.0f);
    EXPECT_THAT(struck, testing::ElementsAre("Bandit(Clone)"));
    EXPECT_FALSE(pool.AnyActiveObjects());
}

TEST_F(Hits, PoolsReuseTheirInstancesAndTakeThemAlong) {
    CombatProjectile& arrows = Shots("projectiles/arrow");
    PooledProjectile* arrow = arrows.Spawn();
    arrow->Expire();
    // The second call must change nothing. If the arrow entered the pool twice, the two spawns
    // below would both hand out the same instance.
    arrow->Expire();
    EXPECT_EQ(arrows.Spawn(), arrow);
    EXPECT_NE(arrows.Spawn(), arrow);

    CombatVisualEffect* effects = CombatUtils::InstantiateVisualEffect(Assets::Load<GameObject>("effects/block"));
    const Ref<PooledParticleEffect> effect = effects->Play(&m_attacker.Owner(), true, 3.0f);
    m_attacker.Owner().SetPosition(RIGHT);
    RunFor(2.9f);
    EXPECT_EQ(effect->Owner().Position(), RIGHT);
    // Together with the 2.9 seconds above this passes the effect's 3 seconds, so it is back in the
    // pool and the next Play reuses it.
    RunFor(0.2f);
    EXPECT_EQ(effects->Play(UP), effect);
    Tick();
    EXPECT_EQ(effect->Owner().Position(), UP);
    EXPECT_EQ(effect->Duration(), 3.0f);

    CombatUtils::DestroyVisualEffect(effects);
    Tick(2);
    // The reference turns false once its object is destroyed, which shows that pooled instances go
    // with their owner.
    EXPECT_FALSE(effect);
}

TEST_F(Hits, TheBowStringFollowsTheHandAndComesBackWhenItIsGone) {
    GameObject& model = Spawn("return require('lib/weapons').bow { name = 'Bow' }");
    auto& bow = *model.GetComponent<BowIK>();
    const GameObject& string = *model.Find("String");
    const Vec3 rest = string.Position();
    GameObject& hand = GameObject::Create("Hand");
    // The hand rests at the origin, so this offset alone puts the drawn string at z -0.6.
    bow.SetIKGoal(&hand, {0, 0, -0.6f});

    bow.Draw();
    RunFor(0.5f);
    EXPECT_NEAR(string.Position().z, -0.6f, 1e-4f);
    bow.Release();
    RunFor(0.5f);
    EXPECT_EQ(string.Position(), rest);

    bow.Draw();
    RunFor(0.5f);
    // The bow is still drawn and Release is never called; losing the hand must by itself bring it
    // back to Idle and the string to its rest.
    Destroy(hand);
    Tick(2);
    EXPECT_EQ(bow.GetState(), BowIK::State::Idle);
    EXPECT_EQ(string.Position(), rest);
}

}
}
