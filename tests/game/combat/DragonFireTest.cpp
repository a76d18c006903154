/*
 * Checks what the dragon's breath, its fireballs and its footfalls do to the fighters and the
 * scene around it. Flame and Throw give both kinds of fire the same attacker and damage, so a
 * victim loses BURN to either. The tests arm or throw, let time run, and then compare health, the
 * hits noted by the probes, and the effects that play. The dust test stands apart: it builds a
 * body of its own and calls its controller directly.
 */
#include "CombatTest.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "game/ai/dragon/DragonFireBreath.h"
#include "game/ai/dragon/DragonFireballStatus.h"
#include "game/ai/dragon/DragonParticleController.h"
#include "game/combat/hits/BlockStatus.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/projectiles/CombatUtils.h"

namespace Velmorian {
namespace {

/// 40 and 15 / 10 of it for the spell power: 100 of fire, less the one percent that every defender takes off.
constexpr int FIRE = 40;
constexpr int BURN = 99;

class DragonFire : public CombatTest {
protected:
    // Leaves the flame unarmed: it burns only after OnEnableCollision, by which time the attacker
    // and the damage are set.
    DragonFireBreath& Flame() {
        auto& flame = *Spawn("return require 'effects/dragon_fire_breath'").GetComponent<DragonFireBreath>();
        flame.SetAttacker(&m_dragon);
        flame.SetDamage(FIRE);
        return flame;
    }
    // Makes a new pool on each call, so m_balls answers only for the latest throw. The damage is
    // set after the launch but before the next tick moves the ball.
    PooledProjectile& Throw(Vec3 from, Vec3 to) {
        m_balls = CombatUtils::InstantiateProjectile(Assets::Load<GameObject>("projectiles/dragon_fireball"));
        PooledProjectile& ball = *m_balls->SpawnAndFire(&m_dragon, from, Quat(), to);
        ball.GetComponent<DragonFireballStatus>()->SetDamage(FIRE);
        return ball;
    }
    /// The hero's kind of victim: numbers show for it.
    Character& Hero(Vec3 position) {
        Character& hero = Fighter("Player", position);
        hero.Owner().SetTag("Player");
        return hero;
    }

    // Spawned after the base fixture is built, so the text system is already listening. Its
    // faction makes another Predator_Wolf a friend, and it stands just behind the origin, from
    // where the tests aim along +Z.
    Character& m_dragon = *Spawn(R"(return object "Dragon" {
        position = { 0, 0, -1 },
        GenericCharacter { faction = "Predator_Wolf", stats = { maxHealth = 1000, spellPower = 15 } },
        require("lib/fighter").parts { dissolve = false } })")
                               .GetComponent<Character>();
    CombatProjectile* m_balls = nullptr;
};

TEST_F(DragonFire, OneBreathBurnsEachInItsPathOnceAndSparesFriendsAndScenery) {
    // The packmate and the flanker stand on the same spot, so only the faction can explain why one
    // is spared and the other burned.
    Character &near = Hero({0, 0, 3}), &far = Fighter("Bandit", {0, 0, 10});
    Character& packmate = Fighter("Predator_Wolf", {0, 0, 7});
    Character& flanker = Fighter("Bandit", {0, 0, 7});
    // Covers x from 0.5 to 1.5, beside the line on which the fighters stand.
    Spawn("return object 'Rock' { position = { 1, 0, 5 }, BoxCollider { size = { 1, 1, 1 } } }");
    DragonFireBreath& flame = Flame();
    Tick();

    flame.OnEnableCollision();
    EXPECT_TRUE(flame.GetComponentInChildren<ParticleSystem>()->IsPlaying());
    // Long enough for the victims to stay in the flame over many frames, although each may lose
    // health only once.
    RunFor(1.0f);
    flame.OnDisableCollision();
    EXPECT_FALSE(flame.GetComponentInChildren<ParticleSystem>()->IsPlaying());

    // Three volumes, three victims, each once however long the breath; the flame tells none of them that it struck.
    EXPECT_EQ(packmate.Health(), FULL);
    for (const Character* victim : {&near, &far, &flanker}) {
        EXPECT_EQ(victim->Health(), FULL - BURN);
        EXPECT_TRUE(HitsOn(*victim).empty());
    }
    // Stops here if there is no text, as the next line reads the first one.
    ASSERT_EQ(m_texts.size(), 1u) << "only the hero's burn shows";
    EXPECT_EQ(m_texts[0].amount, FULL - near.Health());

    // Arming again forgets who has been burned, so the near hero goes from 901 to 802.
    flame.OnEnableCollision();
    RunFor(0.5f);
    EXPECT_EQ(near.Health(), FULL - 2 * BURN) << "armed again, it burns again";
}

TEST_F(DragonFire, NeitherFireIsBlocked) {
    Character& hero = Hero({0, 0, 3});
    // The hero holds its guard up and has a shield on its hitbox, so the full loss of 99 below
    // cannot be put down to a missing guard.
    hero.SetIsBlocking(true);
    auto& guard = *Spawn("return require('lib/weapons').shield { name = 'Shield' }").GetComponent<BlockStatus>();
    hero.GetComponentInChildren<CharacterHitbox>()->SetBlockStatus(&guard);

    DragonFireBreath& flame = Flame();
    Tick();
    flame.OnEnableCollision();
    Tick(3);
    EXPECT_EQ(FULL - hero.Health(), BURN);
    // Healed between the two fires, so that each loss is counted from full health.
    hero.SetHealth(FULL);
    Throw({0, 1.5f, -1}, {0, 1.2f, 3});
    RunFor(1.0f);
    EXPECT_EQ(FULL - hero.Health(), BURN);
    // The flame sends no hit message, so the single entry belongs to the fireball.
    ASSERT_EQ(HitsOn(hero).size(), 1u);
    EXPECT_FALSE(HitsOn(hero)[0].canBeBlocked);
    EXPECT_FALSE(IsEffectPlaying("Block"));
}

TEST_F(DragonFire, AFireballBurstsOnTheFirstFoeLowOnItsBodyAndIsPutAway) {
    Character& enemy = Fighter("Bandit", {0, 0, 8});
    // Comes down steeply from a height of 9, which puts the contact high on the body and brings
    // the limit on the burst's height into play.
    PooledProjectile& ball = Throw({0, 9, -1}, {0, 1.2f, 8});
    auto& status = *ball.GetComponent<DragonFireballStatus>();
    RunFor(1.5f);
    EXPECT_EQ(FULL - enemy.Health(), BURN);
    EXPECT_EQ(HitsOn(enemy).size(), 1u);
    EXPECT_FALSE(m_balls->AnyActiveInstances());
    // A ball that is put away forgets its thrower, so the next user of the pooled object does not
    // inherit it.
    EXPECT_EQ(status.GetAttacker(), nullptr);
    const std::vector<PooledParticleEffect*> effects = Scenes::FindAll<PooledParticleEffect>();
    // The enemy stands at z 8 and the throw began at -1, so this passes over any effect left near
    // the start.
    const auto burst =
        std::ranges::find_if(effects, [](const auto* effect) { return effect->Owner().Position().z > 7; });
    ASSERT_NE(burst, effects.end());
    EXPECT_FLOAT_EQ((*burst)->Owner().Position().y, 1.75f) << "at most chest high over a ball that comes in high";

    // One that strikes a corpse burns nothing, but tells it and bursts all the same.
    CharacterHitbox& hitbox = *enemy.GetComponentInChildren<CharacterHitbox>();
    enemy.Kill();
    // Calls the handler directly, without waiting for the ball to fly there. The enemy has one hit
    // from the first ball, so the corpse's message makes two.
    Throw({0, 1, 6}, {0, 1, 8}).GetComponent<DragonFireballStatus>()->HandleCollision(hitbox);
    EXPECT_EQ(enemy.Health(), 0);
    EXPECT_EQ(HitsOn(enemy).size(), 2u);
    EXPECT_FALSE(m_balls->AnyActiveInstances());
}

TEST_F(DragonFire, TheGroundFlaresUnderAFireballButDoesNotPutItOut) {
    // The box is 2 high and centred at -1, which puts its top at y 0.
    Spawn("return object 'Ground' { layer = 'Ground', BoxCollider { size = { 40, 2, 40 }, center = { 0, -1, 0 } } }");
    // Aimed below the ground: a straight line that falls 4 over 8 crosses y 0 at z 6, so the ball
    // goes through the surface on its way.
    Throw({0, 3, 0}, {0, -1, 8});
    RunFor(0.5f);
    EXPECT_TRUE(IsEffectPlaying("Fireball Impact"));
    EXPECT_TRUE(m_balls->AnyActiveInstances());
}

TEST_F(DragonFire, EachFootThatLandsFastEnoughRaisesItsOwnDust) {
    // Four sockets but only three effects, matched by index, so the back right foot has none. None
    // plays when enabled, so one that plays was set off by a footfall.
    GameObject& body = Spawn(R"(
        local function foot(name, x, z) return object(name) { position = { x, 0, z } } end
        local function dust(name) return object(name) { ParticleSystem { effect = ParticleEffect {}, playOnEnable = false } } end
        return object "Dragon" {
          DragonParticleController {
            minSpeedToShowEffects = 0.5,
            particleEffectSockets = { ref "FL", ref "FR", ref "BL", ref "BR" },
            particleEffects = { ref "FL Dust", ref "FR Dust", ref "BL Dust" },
          },
          object "Model" { Animator {} },
          foot("FL", -1, 2), foot("FR", 1, 2), foot("BL", -1, -2), foot("BR", 1, -2),
          dust("FL Dust"), dust("FR Dust"), dust("BL Dust"),
        })");
    // Moved off the origin so that world and local positions differ, and a mix-up of the two would
    // show.
    body.SetPosition({10, 0, 0});
    Tick();
    auto& feet = *body.GetComponent<DragonParticleController>();
    // Lists the names in a fixed order, so one comparison covers both those that play and those
    // that do not.
    auto playing = [&] {
        std::string names;
        for (const char* name : {"FL Dust", "FR Dust", "BL Dust"})
            if (Scenes::FindObject(name)->GetComponent<ParticleSystem>()->IsPlaying()) names += name, names += ';';
        return names;
    };
    body.GetComponentInChildren<Animator>()->SetFloat("MoveInput", 0.4f);
    feet.OnDragonFootOnGround(5);
    EXPECT_EQ(playing(), "");

    // Exactly the minimum speed is enough. The argument has one bit for each foot: 5 is 1 + 4, so
    // bits 0 and 2, the front left and the back left.
    body.GetComponentInChildren<Animator>()->SetFloat("MoveInput", 0.5f);
    feet.OnDragonFootOnGround(5);
    EXPECT_EQ(playing(), "FL Dust;BL Dust;");
    // The body at x 10 plus the foot at -1 gives 9.
    EXPECT_EQ(Scenes::FindObject("BL Dust")->Position(), Vec3(9, 0, -2));
    body.SetPosition({20, 0, 0});
    EXPECT_EQ(Scenes::FindObject("BL Dust")->Position(), Vec3(9, 0, -2)) << "left behind where the foot came down";

    // The back right foot has a socket but no dust, and there is no fifth foot.
    for (const int foot : {3, 4, -1}) feet.PlayParticleEffect(foot);
    // Bit 3 is the foot without dust and bit 4 is past the last socket. Neither may change what
    // plays.
    feet.OnDragonFootOnGround(8 | 16);
    EXPECT_EQ(playing(), "FL Dust;BL Dust;");

    // The dust goes with the body, that which was left behind as well as that which it still holds.
    Destroy(body);
    Tick();
    for (const char* name : {"FL Dust", "FR Dust", "BL Dust"}) EXPECT_FALSE(Scenes::FindObject(name)) << name;
}

}
}
