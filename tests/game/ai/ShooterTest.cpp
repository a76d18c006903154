/*
 * Checks, frame by frame, what ranged and magic fighters do with their shots and their aim. The
 * tests send messages such as OnInstantiateProjectile and OnFireProjectile to a body by hand, let
 * frames pass with Tick, and then read the scene, the animator and the AI memory. A shot that is
 * fired leaves only when the frame ends, so a Tick stands between the message and the check.
 * Weapons come from a catalogue that the fixture spawns, and the AI shooters are put together from
 * Lua text by one helper.
 */
#include "AITest.h"

#include "engine/animation/AimIK.h"
#include "engine/object/Time.h"
#include "game/ai/humanoids/AIAimController.h"
#include "game/ai/humanoids/AIControllerRanged.h"
#include "game/ai/humanoids/ToggleAIProjectileOnState.h"
#include "game/combat/projectiles/PooledProjectile.h"
#include "game/devtools/sandbox/BowIKDummy.h"

namespace Velmorian {
namespace {

// Archers, riflemen and casters on a floor, with the weapons of a small catalogue and the real shots.
class ShooterTest : public AITest {
protected:
    ShooterTest() {
        // The fields that differ decide the behaviour under test: the quiver, not the bow, carries
        // the arrow's projectile path, the book is passive and the staff is not, and the musket
        // names an aim transform that no shooter built here has.
        Spawn(R"(return object "Items" { ItemDatabase { databaseAsset = ItemDatabaseAsset { equipableItems = {
            { id = 901, name = "Bow", type = "Bow", aimTransform = "BowAim", aimAxis = { 1, 0, 0 },
              primaryHandSocket = { name = "Grip" }, secondaryHandSocket = { name = "Hand", positionOffset = { 0, 0.1, 0 } } },
            { id = 902, name = "Quiver", type = "Quiver", projectilePrefabPath = "projectiles/arrow" },
            { id = 903, name = "Musket", type = "Rifle", aimTransform = "Elsewhere", projectilePrefabPath = "projectiles/bullet",
              secondaryHandSocket = { name = "Hand", positionOffset = { 0, 0, 1 } } },
            { id = 904, name = "Book", type = "SpellBook", isPassive = true, projectilePrefabPath = "projectiles/fire_bolt",
              secondaryHandSocket = { name = "Hand" } },
            { id = 905, name = "Staff", type = "Staff", projectilePrefabPath = "projectiles/arcane_bolt",
              secondaryHandSocket = { name = "Hand", positionOffset = { 0, 0, 1 } } },
        } } } })");
    }

    /// `controller` is the Lua of its controller's class and fields, `module` of its combat module.
    Fighter Shooter(std::string_view name, std::string_view controller, std::string_view module = "",
                    Vec3 position = {}) {
        // Only the default module depends on this: a text that opens with AIControllerMagic gets
        // AIEnemyMagicCombatModule, any other gets AIEnemyRangedCombatModule. The class name must
        // therefore come first, without a space before it.
        const std::string_view kind = controller.starts_with("AIControllerMagic") ? "Magic" : "Ranged";
        // Doubled braces are literal ones for fmt. When module is empty, the conditional below
        // yields a view of a temporary string that lives until this whole expression ends, so
        // keeping that view in a variable of its own would leave it dangling. AimIK starts at
        // weight 0, so a weight seen later comes from the aiming code.
        return Place(fmt::format(R"(fighter("{0}", "Bandit", {{
            AICombatController {{}}, AimIK {{ weight = 0 }}, AIAimController {{ aimIK = ref ".", aimTransforms = {{ ref "BowAim" }},
                                                       defaultAimTransform = ref "Chest", defaultAimAxis = {{ 0, 0, 1 }} }},
            {1}, object "Hand" {{ position = {{ 0.3, 1.4, 0.3 }} }}, object "BowAim" {{}}, object "Chest" {{}},
          }}, {{ modules = {{ {2} }} }}))",
                                 name, controller,
                                 module.empty() ? fmt::format("AIEnemy{}CombatModule {{}}", kind) : module),
                     position);
    }
    static AimIK& Solver(const Fighter& shooter) { return *shooter.body.GetComponent<AimIK>(); }
    Fighter Archer(std::string_view fields = "") {
        return Shooter("Archer", fmt::format(R"(AIControllerRanged {{ weaponItemID = 901, quiverItemID = 902,
                                                     weaponSockets = {{ ref "Hand" }}, {} }})",
                                             fields));
    }

    /// The shots in flight or in a hand.
    static std::vector<PooledProjectile*> LiveShots() {
        std::vector<PooledProjectile*> shots;
        // Inactive shots are left out, so one that was given back or is hidden in the hand does
        // not count.
        for (PooledProjectile* shot : Scenes::FindAll<PooledProjectile>())
            if (shot->Owner().IsActive()) shots.push_back(shot);
        return shots;
    }
    static PooledProjectile& OnlyShot() {
        const std::vector<PooledProjectile*> shots = LiveShots();
        // A failed EXPECT does not stop the function; at(0) then throws on an empty list instead
        // of reading past it.
        EXPECT_EQ(shots.size(), 1u);
        return *shots.at(0);
    }
    /// Whether the shot heads for the point.
    static bool Heads(const PooledProjectile& shot, Vec3 point) {
        return Dot(shot.Owner().Forward(), Normalized(point - shot.Owner().Position())) > 0.9999f;
    }

    // The marker is 0.2 to the side and 1.2 up, so a shot aimed at it can be told from one aimed
    // at the body's origin.
    Fighter m_hero = Place(
        R"(fighter("Hero", "Player", { CombatController {}, require("lib/fighter").hitbox {},
                                       object "hit_marker" { position = { 0.2, 1.2, 0 } } }, {}))",
        {0, 0, 10});
};

// The arrow goes through three states: none, held as a child of the hand, and loosed without a
// parent. Nocking takes effect within the message, loosing only once the frame has ended.
TEST_F(ShooterTest, TheArrowGoesFromQuiverToHandToTheHitMarkerAtTheEndOfTheFrame) {
    const Fighter archer = Archer();
    archer.Sees({m_hero});
    Tick();
    EXPECT_FALSE(archer.GetAnimator().GetBool("HasArrowInHand"));

    archer.body.SendMessage("OnInstantiateProjectile");
    PooledProjectile& arrow = OnlyShot();
    archer.body.SendMessage("OnInstantiateProjectile");
    EXPECT_EQ(LiveShots().size(), 1u) << "a second arrow was nocked";
    EXPECT_EQ(arrow.Owner().Parent(), archer.body.Find("Hand"));
    EXPECT_EQ(arrow.Owner().LocalPosition(), Vec3(0, 0.1f, 0));
    Tick();
    EXPECT_TRUE(archer.GetAnimator().GetBool("HasArrowInHand"));
    EXPECT_TRUE(archer.GetAnimator().GetBool("IsQuiverEquipped"));
    EXPECT_EQ(archer.GetAnimator().GetInteger("WeaponType"), 0);

    // With no spread, the arrow flies at the marker; without one, at the body.
    archer.body.SendMessage("OnFireProjectile");
    EXPECT_TRUE(arrow.Owner().Parent()) << "loosed before the end of the frame";
    Tick();
    EXPECT_FALSE(arrow.Owner().Parent());
    EXPECT_TRUE(Heads(arrow, m_hero.body.Find("hit_marker")->Position()));

    const Fighter bare = Place("hero 'Bare'", {6, 0, 10});
    archer.Combat().SetCurrentTarget(&bare.GetCharacter());
    Tick();
    archer.body.SendMessage("OnInstantiateProjectile");
    archer.body.SendMessage("OnFireProjectile");
    Tick();
    // The last entry is taken for the newest shot, so this check leans on the order in which
    // FindAll lists them.
    EXPECT_TRUE(Heads(*LiveShots().back(), bare.body.Position()));
}

// Fire and cancel arrive before the frame has ended, so the shot is still pending when the cancel
// comes, and the cancel has to win. After the death no Tick follows: the arrow must go within the
// death itself.
TEST_F(ShooterTest, ACancelInTheFrameOfTheShotAndDeathBothGiveTheArrowBack) {
    const Fighter archer = Archer();
    archer.Sees({m_hero});
    archer.body.SendMessage("OnInstantiateProjectile");
    archer.body.SendMessage("OnFireProjectile");
    archer.body.SendMessage("OnCancelProjectile");
    Tick(2);
    EXPECT_TRUE(LiveShots().empty());

    archer.body.SendMessage("OnInstantiateProjectile");
    archer.Dies();
    EXPECT_TRUE(LiveShots().empty()) << "a corpse kept its arrow";
    archer.body.SendMessage("OnInstantiateProjectile");
    EXPECT_TRUE(LiveShots().empty());
}

TEST_F(ShooterTest, WithoutAQuiverOrAnOpponentTheShotsAreAsTheyMayBe) {
    // The extra field repeats quiverItemID after 902 in the same Lua table, and the test counts on
    // the later value winning. Item 901 is the bow, which has no projectile path.
    const Fighter unarmed = Archer("quiverItemID = 901,");
    unarmed.Sees({m_hero});
    unarmed.body.SendMessage("OnInstantiateProjectile");
    unarmed.body.SendMessage("OnFireProjectile");
    Tick();
    EXPECT_TRUE(LiveShots().empty()) << "a bow is no quiver";

    // A shot without a target keeps the way the arrow faced in the hand.
    const Fighter archer = Archer();
    archer.body.SendMessage("OnInstantiateProjectile");
    PooledProjectile& arrow = OnlyShot();
    const Quat inHand = arrow.Owner().Rotation();
    archer.body.SendMessage("OnFireProjectile");
    Tick();
    EXPECT_FALSE(arrow.Owner().Parent());
    EXPECT_LT(Length(arrow.Owner().Rotation() * FORWARD - inHand * FORWARD), 1e-5f);
}

TEST_F(ShooterTest, ARiflemanFiresAFreshBulletFromTheMuzzle) {
    const Fighter rifleman =
        Shooter("Rifleman", R"(AIControllerRanged { weaponItemID = 903, weaponSockets = { ref "Hand" } })");
    rifleman.Sees({m_hero});
    rifleman.body.SendMessage("OnInstantiateProjectile");
    EXPECT_TRUE(LiveShots().empty());
    rifleman.body.SendMessage("OnFireProjectile");
    Tick();
    EXPECT_EQ(rifleman.GetAnimator().GetInteger("WeaponType"), 1);
    EXPECT_LT(m_hero.GetCharacter().Health(), 101);
}

// The book's isPassive flag separates the two: a passive weapon keeps a spell in the hand and
// releases that same one, while the staff makes its shot when it fires.
TEST_F(ShooterTest, ABookHoldsItsSpellAndAStaffCastsAFreshOneFromTheHand) {
    const Fighter witch =
        Shooter("Witch", R"(AIControllerMagic { weaponItemID = 904, weaponSockets = { ref "Hand" } })");
    witch.Sees({m_hero});
    witch.body.SendMessage("OnInstantiateProjectile");
    PooledProjectile& held = OnlyShot();
    EXPECT_EQ(held.Owner().Parent(), witch.body.Find("Hand"));
    Tick();
    EXPECT_TRUE(witch.GetAnimator().GetBool("IsWeaponPassive"));
    witch.body.SendMessage("OnFireProjectile");
    Tick();
    EXPECT_FALSE(held.Owner().Parent());
    EXPECT_EQ(LiveShots().size(), 1u);

    // Cancelled, the book casts anew from the hand.
    witch.body.SendMessage("OnInstantiateProjectile");
    witch.body.SendMessage("OnCancelProjectile");
    witch.body.SendMessage("OnFireProjectile");
    Tick();
    EXPECT_EQ(LiveShots().size(), 2u);

    const Fighter warlock =
        Shooter("Warlock", R"(AIControllerMagic { weaponItemID = 905, weaponSockets = { ref "Hand" } })");
    warlock.Sees({m_hero});
    // The witch's two spells may still be flying, so the staff is measured against a count taken
    // now.
    const std::size_t before = LiveShots().size();
    warlock.body.SendMessage("OnInstantiateProjectile");
    EXPECT_EQ(LiveShots().size(), before) << "a staff holds no spell";
    warlock.body.SendMessage("OnFireProjectile");
    Tick();
    ASSERT_EQ(LiveShots().size(), before + 1);
    const GameObject& hand = *warlock.body.Find("Hand");
    // The staff's socket offset is one unit ahead of the hand, and the warlock looks along FORWARD
    // at the hero, so the offset can be added in world space. The tolerance leaves room for the
    // shot's flight during the Tick.
    EXPECT_LT(Distance(LiveShots().back()->Owner().Position(), hand.Position() + FORWARD), 0.5f);
}

TEST_F(ShooterTest, ADeadCasterLetsGoOfItsSpellAndTakesNoOther) {
    const Fighter witch =
        Shooter("Witch", R"(AIControllerMagic { weaponItemID = 904, weaponSockets = { ref "Hand" } })");
    witch.body.SendMessage("OnInstantiateProjectile");
    witch.Dies();
    EXPECT_TRUE(LiveShots().empty());
    witch.body.SendMessage("OnInstantiateProjectile");
    EXPECT_TRUE(LiveShots().empty());
}

// Out of combat an archer takes on whoever shoots it; in combat it only looks where the shot came from. Casters, as
// swordsmen do, look first and turn on a second attacker while they wait their turn.
TEST_F(ShooterTest, HitsInAndOutOfCombatAreAnsweredByKind) {
    const Fighter second = Place("hero 'Second'", {-8, 0, 4});
    for (const std::string_view controller :
         {R"(AIControllerRanged { weaponItemID = 901 })", R"(AIControllerMagic { weaponItemID = 904 })"}) {
        const bool isArcher = controller.starts_with("AIControllerRanged");
        const Fighter shooter = Shooter(isArcher ? "Archer" : "Caster", controller);
        Tick();
        shooter.IsHitBy(m_hero);
        EXPECT_EQ(shooter.Combat().CurrentTarget() == &m_hero.GetCharacter(), isArcher) << controller;
        EXPECT_EQ(shooter.Memory().GetBool("goToLastKnowPosition"), !isArcher) << controller;
        Tick();

        // The archer is already in combat from the hero's blow. The caster has only been sent to
        // look, so it must be shown both opponents first.
        if (!isArcher) shooter.Sees({m_hero, second});
        m_hero.Combat().SetCurrentTarget(nullptr);
        Tick();
        shooter.IsHitBy(second);
        EXPECT_EQ(shooter.Combat().IsRegistered(&second.GetCharacter()), !isArcher) << controller;
        EXPECT_EQ(shooter.Combat().CurrentTarget() == &second.GetCharacter(), !isArcher) << controller;
        if (!isArcher) continue;
        EXPECT_TRUE(shooter.Memory().GetBool("goToLastKnowPosition"));
        // The second attacker's position stands only until the next Tick, which writes the current
        // target's position over it.
        EXPECT_EQ(shooter.Memory().GetVector("lastKnownOpponentPosition"), second.body.Position());
        Tick();
        EXPECT_EQ(shooter.Memory().GetVector("lastKnownOpponentPosition"), m_hero.body.Position());
    }
}

TEST_F(ShooterTest, FacesAnOpponentBesideIt) {
    const Fighter archer = Archer();
    archer.Sees({m_hero});
    Tick();
    EXPECT_TRUE(archer.Memory().GetBool("isFacingOpponent"));
    // At (5, 0, 0) the hero is exactly 90 degrees to the side, which still counts as facing. The
    // other point lies 0.01 behind that line, about 0.1 degrees further round, and no longer
    // counts.
    for (const auto& [where, faces] : {std::pair(Vec3(5, 0, 0), true), {Vec3(-5, 0, -0.01f), false}}) {
        m_hero.body.SetPosition(where);
        Tick();
        EXPECT_EQ(archer.Memory().GetBool("isFacingOpponent"), faces) << where.x;
    }
}

// The strength curve comes from the controller on its first frame, after the module has been set up.
TEST_F(ShooterTest, TheArcherEasesItsAimAndTheCasterSetsItAtOnceEvenWhilePaused) {
    const char* curve = "aimStrengthByDistance = { { 0, 0.5 }, { 100, 0.5 } },";
    const Fighter archer = Archer(curve);
    const Fighter caster = Shooter("Caster", fmt::format(R"(AIControllerMagic {{ weaponItemID = 904, {} }})", curve),
                                   "AIEnemyMagicCombatModule {}");
    for (const Fighter& shooter : {archer, caster}) {
        shooter.Sees({m_hero});
        shooter.GetAnimator().SetFloat("AimIKWeight", 1.0f);
    }
    const auto weight = [](const Fighter& shooter) { return Solver(shooter).Weight(); };

    Tick(1, 0.05f);
    // The flat curve asks for 0.5. The archer's weight climbs 0.4 in 0.05 s, a rate of 8 per
    // second; the next step would reach 0.8 but stops at 0.5. The caster has its value in the
    // first frame.
    EXPECT_NEAR(weight(archer), 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(weight(caster), 0.5f);
    Tick(1, 0.05f);
    EXPECT_FLOAT_EQ(weight(archer), 0.5f);

    // At scale 0 no game time passes, so the archer's easing stays at 0.5, while the caster still
    // takes the new 0 because its weight does not depend on elapsed time.
    Time::SetScale(0.0f);
    for (const Fighter& shooter : {archer, caster}) shooter.GetAnimator().SetFloat("AimIKWeight", 0.0f);
    Tick();
    EXPECT_FLOAT_EQ(weight(archer), 0.5f);
    EXPECT_FLOAT_EQ(weight(caster), 0.0f);
    // The scale is set through a static call and belongs to no object of the fixture, so it is put
    // back here; EXPECT rather than ASSERT above lets the test get this far.
    Time::SetScale(1.0f);
}

// A foe up on a ledge: the archer's aim weakens with the straight distance, the caster's with the ground between them.
TEST_F(ShooterTest, TheArcherMeasuresItsAimToTheFoeAndTheCasterAlongTheGround) {
    const char* curve = "aimStrengthByDistance = { { 0, 0 }, { 25, 1 } },";
    const Fighter archer = Archer(curve);
    const Fighter caster = Shooter("Caster", fmt::format(R"(AIControllerMagic {{ weaponItemID = 904, {} }})", curve),
                                   "AIEnemyMagicCombatModule {}");
    for (const Fighter& shooter : {archer, caster}) {
        shooter.Sees({m_hero});
        shooter.GetAnimator().SetFloat("AimIKWeight", 1.0f);
    }
    // 10 along the ground and 7.5 up give sqrt(100 + 56.25) = 12.5 in a straight line. The curve
    // rises evenly from 0 to 1 over 25, hence 12.5 / 25 = 0.5 and 10 / 25 = 0.4. The 20 frames
    // make one second, in which the archer's eased weight settles.
    m_hero.body.SetPosition({0, 7.5f, 10});
    Tick(20, 0.05f);
    EXPECT_NEAR(Solver(archer).Weight(), 0.5f, 1e-3f) << "12.5 m away in a straight line";
    EXPECT_NEAR(Solver(caster).Weight(), 0.4f, 1e-3f) << "10 m away along the ground";
}

TEST_F(ShooterTest, TheAimPointFollowsTheTargetAlreadyChosenAndRestsAheadWithoutOne) {
    const Fighter archer = Archer();
    // Registered directly, without Sees, so the aim must follow the combat controller's target and
    // not a sighting.
    archer.Combat().OnRegisterEnemy(&m_hero.GetCharacter());
    Tick();
    const auto* aim = archer.body.GetComponent<AIAimController>();
    EXPECT_EQ(aim->AimTarget()->Position(), m_hero.body.Find("hit_marker")->Position());

    // The hero stays registered, yet without its marker the aim point falls back to the same
    // resting place as with no target: one unit ahead of the archer and 1.5 up.
    DestroyNow(m_hero.body.Find("hit_marker"));
    Tick();
    const Vec3 resting = archer.body.Position() + archer.body.Forward() + Vec3(0, 1.5f, 0);
    EXPECT_EQ(aim->AimTarget()->Position(), resting);
    archer.Combat().OnUnregisterEnemy(&m_hero.GetCharacter());
    Tick();
    EXPECT_EQ(aim->AimTarget()->Position(), resting);
}

TEST_F(ShooterTest, TheBowAimsWithItsOwnPartAndAnythingElseWithTheDefaults) {
    const auto spawned = [&](std::string_view controller) {
        const Fighter shooter = Shooter("Any", controller);
        Tick();
        shooter.body.SendMessage("OnAIEquipmentLoaded");
        return shooter;
    };
    const Fighter archer = spawned(R"(AIControllerRanged { weaponItemID = 901 })");
    EXPECT_EQ(Solver(archer).AimTransform(), archer.body.Find("BowAim"));
    EXPECT_EQ(Solver(archer).Axis(), Vec3(1, 0, 0));
    // The musket's aim transform matches no part of the body and the staff names none, so both end
    // up with the chest and the default axis.
    for (const char* other :
         {R"(AIControllerRanged { weaponItemID = 903 })", R"(AIControllerMagic { weaponItemID = 905 })"}) {
        const Fighter shooter = spawned(other);
        EXPECT_EQ(Solver(shooter).AimTransform(), shooter.body.Find("Chest")) << other;
        EXPECT_EQ(Solver(shooter).Axis(), FORWARD) << other;
        EXPECT_EQ(Solver(shooter).Target(), shooter.body.GetComponent<AIAimController>()->AimTarget()) << other;
    }
}

// One toggle object serves both passes because it has to remember, from enter to exit, whether it
// hid something.
TEST_F(ShooterTest, AStateHidesAndShowsOnlyAShotThatWasInTheHand) {
    const Fighter archer = Archer();
    Animator& animator = archer.GetAnimator();
    ToggleAIProjectileOnState toggle;
    toggle.OnStateEnter(animator, {});
    archer.body.SendMessage("OnInstantiateProjectile");
    toggle.OnStateExit(animator, {});
    EXPECT_TRUE(OnlyShot().Owner().IsActive()) << "shown without having been hidden";

    // Fetched while the arrow still shows, since OnlyShot would not find a hidden one.
    PooledProjectile& arrow = OnlyShot();
    toggle.OnStateEnter(animator, {});
    EXPECT_FALSE(arrow.Owner().IsActive());
    toggle.OnStateExit(animator, {});
    EXPECT_TRUE(arrow.Owner().IsActive());
}

// The sandbox archer looses an arrow a frame after taking it from the string; in that frame the next one is nocked.
TEST_F(ShooterTest, TheSandboxArcherLosesNoArrowToTheNextOne) {
    GameObject& dummy = Spawn(R"(return object "Dummy" {
        GenericCharacter { faction = "Bandit" }, BowIKDummy { weaponItemID = 901, quiverItemID = 902 },
        object "Model" { Animator {}, AvatarPrefabSettings { weaponSockets = { ref "Hand", ref "Grip" } },
                         object "Hand" {}, object "Grip" {} },
    })");
    dummy.SendMessage("OnInstantiateProjectile");
    PooledProjectile& first = OnlyShot();
    dummy.SendMessage("OnFireProjectile");
    Tick();
    EXPECT_FALSE(first.Owner().Parent());
    dummy.SendMessage("OnInstantiateProjectile");
    // This cancel must reach just the newly nocked arrow. Of the three arrows asked for, the first
    // is flying, the second is taken back and the third is held, which gives the expected two.
    dummy.SendMessage("OnCancelProjectile");
    dummy.SendMessage("OnInstantiateProjectile");
    Tick();
    EXPECT_EQ(LiveShots().size(), 2u) << "the loosed arrow was taken back";
    EXPECT_TRUE(dummy.GetComponent<BowIKDummy>()->HasArrowInHand());
    EXPECT_TRUE(dummy.GetComponentInChildren<Animator>()->GetBool("HasArrowInHand"));
}

}
}
