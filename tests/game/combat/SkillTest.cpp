/*
 * Checks the rules for skills and then plays casts through with the real hero in the arena. The
 * first cases need only skill data built from short scripts. The others bring up services, scene
 * and player, then drive a cast through its stages by hand: Begin starts it, OnExecute or Fire
 * makes it act, and OnAnimationEnd closes the animation. Casts change shared state on the hero,
 * his current class and his weapon, such as the damage multiplier, the override projectile and
 * listeners, so many checks ask whether that state is restored.
 */
#include "CombatTest.h"
#include "game/combat/feedback/shot_camera/AS_ActionCamera.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/combat/hits/SwordStatus.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/skills/RemoveListenersProjectiles.h"
#include "game/combat/skills/SkillDatabase.h"
#include "game/combat/skills/SkillInstance.h"
#include "game/combat/skills/SkillManager.h"
#include "game/combat/status/DamageOverTimeStatus.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/items/Inventory.h"
#include "game/player/root/PlayerController.h"
#include "game/world/saving/PlayerDataCollector.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/SaveState.h"

namespace Velmorian {
namespace {

using enum PlayerClassType;

using SkillRules = GameTest;

TEST_F(SkillRules, WeaponFlagsAcceptExactlyTheirKinds) {
    // A default item counts as a one-handed sword, and the shield is told apart only by the slot
    // it is put in.
    EquipableItem sword, greatsword, pair, bow, fists, shield;
    greatsword.twoHanded = pair.dualWield = true;
    bow.type = EquipableType::Bow;
    fists.type = EquipableType::Fists;
    // No flags accept even empty hands. A pair of swords needs its own flag, as 'Sword' alone
    // refuses it. A two-handed weapon rules out the shield flag even when a shield is present,
    // whereas a bow is accepted with one.
    const struct {
        const char* flags;
        const EquipableItem *weapon, *shield;
        bool accepted;
    } cases[] = {
        {"", nullptr, nullptr, true},
        {"'Sword'", nullptr, nullptr, false},
        {"'Sword'", &fists, nullptr, false},
        {"'Sword'", &sword, &shield, true},
        {"'Sword'", &pair, nullptr, false},
        {"'Sword', 'DualWieldSword'", &pair, nullptr, true},
        {"'Shield'", &sword, &shield, true},
        {"'Shield'", &sword, nullptr, false},
        {"'Shield'", &greatsword, &shield, false},
        {"'Rifle', 'Staff'", &bow, nullptr, false},
        {"'Bow'", &bow, &shield, true},
    };
    for (const auto& c : cases) {
        const auto& asset = Load<SkillDatabaseAsset>(
            fmt::format("return SkillDatabaseAsset {{ mageSkills = {{ {{ requiredWeapon = {{ {} }} }} }} }}", c.flags));
        PlayerClass equipped;
        equipped.weapon = c.weapon;
        equipped.shield = c.shield;
        // The loop variable refers into the table itself, so the pointer difference gives the
        // index of the failing case.
        EXPECT_EQ(asset.mageSkills[0].IsWeaponOfRequiredType(equipped), c.accepted) << "case " << &c - cases;
    }
}

TEST_F(SkillRules, CooldownProgressIsZeroWithoutARankOrACooldown) {
    Skill& skill =
        Load<SkillDatabaseAsset>(
            "return SkillDatabaseAsset { mageSkills = { { ranks = { { cooldown = 0 }, { cooldown = 10 } } } } }")
            .mageSkills[0];
    // Rank 5 lies outside the two ranks, so it gives no progress and can't be equipped. Rank 0 has
    // no cooldown and must give 0 instead of dividing by it. Rank 1 gives 2.5 / 10 = 0.25.
    for (const auto& [rank, progress] : {std::pair{5, 0.0f}, {0, 0.0f}, {1, 0.25f}}) {
        skill.Initialize(rank, 2.5f);
        EXPECT_EQ(skill.CooldownProgress(), progress) << rank;
        EXPECT_EQ(skill.CanBeEquipped(), rank != 5);
    }
}

/// The real hero in the arena: a Warrior at the origin. Casts are driven by hand, in place of their animation.
class Skills : public CombatTest {
protected:
    // The services come before the scene, and a second passes so that the player can finish its
    // setup. If the assertion fails, the test body isn't run, so the accessors below can rely on
    // the player.
    void SetUp() override {
        Instantiate(*Assets::Load<GameObject>("boot/services"));
        Scenes::Load("Sandbox_Arena");
        RunFor(1.0f);
        ASSERT_TRUE(PlayerController::Exists() && Player().IsFullyInitialized());
    }

    static PlayerController& Player() { return PlayerController::Required(); }
    static PlayerCharacter& Hero() { return Player().GetCharacter(); }
    static SkillManager& Manager() { return Player().GetSkillManager(); }
    // The name must exist among that class's skills, because the found element is returned
    // directly.
    static Skill& Named(PlayerClassType type, std::string_view name) {
        return *std::ranges::find(SkillDatabase::Skills(type), name, &Skill::GetName);
    }

    // Clones the loaded template, so that a cast never changes the asset, and ties it to the first
    // warrior skill whatever kind of cast it is. It stops after the start of the animation; the
    // test decides which stages follow.
    SkillInstance& Begin(std::string_view rankTemplate) {
        SkillInstance& cast = Load<SkillInstance>(fmt::format("return {}", rankTemplate)).Clone();
        cast.OnCreate();
        cast.OnAwake(SkillDatabase::WarriorSkills()[0]);
        cast.OnAnimationStart();
        return cast;
    }
    /// Does what the hero's firing step does with the skill's shot.
    static void Fire() {
        // The override projectile is set by the cast, so a cast with an attack prefab must have
        // begun before this.
        PooledProjectile* shot = Player().CurrentClass()->overrideProjectile->SpawnAndFire(&Hero(), Vec3(0, 1.2f, 0.5f),
                                                                                           Quat(), Vec3(0, 1.2f, 30));
        // This notice hands the shot over to the waiting cast; without it the cast would count as
        // not fired.
        Player().ProjectileFired(shot->Owner());
    }
    void Wall(float z) {
        Spawn(fmt::format("return object 'Wall' {{ position = {{ 0, 1, {} }}, BoxCollider {{}} }}", z));
    }
};

TEST_F(Skills, SlotsCloseTheirGapsAndRanksCostGoldAndLevels) {
    Skill& bash = Named(Warrior, "Shield Bash");
    // A skill without any rank can't be equipped, which is reported as -1.
    EXPECT_EQ(Manager().EquipSkill(Warrior, bash.ID()), -1);
    Inventory& purse = Player().GetInventory();
    purse.RemoveGold(purse.Gold());
    purse.AddGold(bash.NextRankPrice());
    // The gold is exactly right but the level isn't. After the level is raised the same call
    // succeeds and spends everything, so the next attempt fails for lack of gold.
    EXPECT_FALSE(Manager().UnlockNextRank(Warrior, bash.ID()));
    Hero().SetLevel(30);
    EXPECT_TRUE(Manager().UnlockNextRank(Warrior, bash.ID()));
    EXPECT_EQ(purse.Gold(), 0);
    EXPECT_FALSE(Manager().UnlockNextRank(Warrior, bash.ID()));

    EXPECT_EQ(Manager().EquipSkill(Warrior, bash.ID()), 3);
    // Slots 0 to 3 are now full, so there is no place left.
    EXPECT_EQ(Manager().EquipSkill(Warrior, bash.ID()), -1);
    std::vector<std::pair<int, int>> changes;
    Manager().SlotChanged.Add(&Manager(), [&](PlayerClassType, int id, int slot) { changes.emplace_back(slot, id); });
    // Emptying slot 1 moves Courage from 2 to 1 and Shield Bash from 3 to 2, and leaves 3 empty,
    // reported as -1. The calls after it name an empty slot and one out of range, and must report
    // nothing.
    Manager().UnequipSkill(Warrior, 1);
    Manager().UnequipSkill(Warrior, 3);
    Manager().UnequipSkill(Warrior, 4);
    EXPECT_EQ(changes, (decltype(changes){{1, Named(Warrior, "Courage").ID()}, {2, bash.ID()}, {3, -1}}));
}

// The valley ends at about level 4: each class must be able to improve a skill there, and the rest must last the game.
TEST_F(Skills, EveryClassGainsARankInTheFirstChapterAndTheLastRanksReachTheTopLevel) {
    constexpr int CHAPTER_LEVEL = 4, TOP_LEVEL = 30;
    int highest = 0;
    for (const PlayerClassType type : PLAYER_CLASS_TYPES) {
        // Starts above every permitted level, so that the first skill looked at replaces it.
        int earliestSecondRank = TOP_LEVEL + 1;
        for (const Skill& skill : SkillDatabase::Skills(type)) {
            for (int index = 1; index < skill.NumberOfRanks(); ++index)
                EXPECT_LT(skill.GetRank(index - 1)->RequiredLevel(), skill.GetRank(index)->RequiredLevel())
                    << skill.GetName() << " rank " << index;
            earliestSecondRank = std::min(earliestSecondRank, skill.GetRank(1)->RequiredLevel());
            // Levels rise strictly from rank to rank, so the last rank alone gives a skill's
            // highest level.
            highest = std::max(highest, skill.GetRank(skill.NumberOfRanks() - 1)->RequiredLevel());
        }
        EXPECT_LE(earliestSecondRank, CHAPTER_LEVEL) << static_cast<int>(type);
    }
    EXPECT_EQ(highest, TOP_LEVEL);
}

TEST_F(Skills, ADamagedRecordLoadsAndOnlyTheCurrentClassCoolsDown) {
    SkillSaveData record;
    // The record is wrong in several ways: a rank of 7 that doesn't exist, too few warrior entries
    // and 40 ranger entries. Loading keeps the valid 2 and 1, and turns the bad rank and the
    // missing ones into -1.
    record.warriorSkillRanks = {2, 1, 7};
    record.warriorSkillCooldowns = {10.0f};
    record.rangerSkillRanks.assign(40, 0);
    record.rangerSkillCooldowns = {10.0f};
    Manager().Load(record);
    RunFor(4.0f);

    const auto saved = Manager().Save();
    EXPECT_THAT(saved->warriorSkillRanks, testing::ElementsAre(2, 1, -1, -1, -1, -1, -1, -1, -1));
    // Four seconds have passed: the warrior's cooldown falls from 10 to 6, while the ranger's
    // stays at 10 because that class isn't the current one.
    EXPECT_NEAR(saved->warriorSkillCooldowns[0], 6.0f, 0.05f);
    EXPECT_EQ(saved->warriorSkillCooldowns[1], 0.0f);
    EXPECT_EQ(saved->rangerSkillCooldowns[0], 10.0f);
    EXPECT_EQ(saved->mageSkillRanks[0], 0);

    // Even with its slot list emptied, the class must accept a skill in slot 3, so equipping has
    // to make room first.
    Player().CurrentClass()->skills.clear();
    EXPECT_TRUE(Manager().EquipSkill(Warrior, SkillDatabase::WarriorSkills()[0].ID(), 3));
}

TEST_F(Skills, ARestoredClassHasFourSlotsHoweverFewItsRecordHolds) {
    PlayerClass& warrior = Player().ClassManager().GetPlayerClass(Warrior);
    const Skill* first = warrior.skills[0];
    ASSERT_NE(first, nullptr);
    auto& collector = *Player().GetComponent<PlayerDataCollector>();
    SaveState state;
    // A full state is taken from the running game and only the two skill lists are cut down, so
    // the rest of the restore works on ordinary data.
    collector.Collect(state, SavePass::Passive);
    state.playerStorage->ClassSaveData(Warrior)->skills = {first->ID()};
    state.playerStorage->ClassSaveData(Mage)->skills.clear();
    collector.Restore(state);
    RunFor(0.5f);

    EXPECT_THAT(warrior.skills, testing::ElementsAre(first, nullptr, nullptr, nullptr));
    EXPECT_EQ(Player().ClassManager().GetPlayerClass(Mage).skills.size(), 4u);
    // Slot 1 is the first free one; that the same skill already sits in slot 0 doesn't prevent it.
    EXPECT_EQ(Manager().EquipSkill(Warrior, first->ID()), 1);
}

TEST_F(Skills, ABuffRecastAtAHigherRankLeavesTheStatisticRight) {
    Skill& courage = Named(Warrior, "Courage");
    const int base = Hero().Stats().AttackPower();
    // The second cast comes 12 seconds into the first, which is still active. The bonus must then
    // be 14, not 6 + 14 = 20.
    for (const auto& [rank, bonus] : {std::pair{0, 6}, {1, 14}}) {
        courage.SetCurrentRankIndex(rank);
        SkillInstance& cast = *courage.GetInstance();
        cast.OnAwake(courage);
        cast.OnExecute();
        cast.OnAnimationEnd();
        RunFor(12.0f);
        EXPECT_EQ(Hero().Stats().AttackPower(), base + bonus);
        EXPECT_TRUE(cast.IsActive());
    }
    // This is 25.1 seconds after the recast; by then the attack power must be exactly what it was
    // before either cast.
    RunFor(13.1f);
    EXPECT_EQ(Hero().Stats().AttackPower(), base);
}

TEST_F(Skills, ExecuteSlaysAtItsThresholdAndPassesABlockAbove) {
    Begin("Execute { healthForSuccessfulAttemp = 0.2499, damageMultiplierIfAttempFails = 100 }");
    const auto strike = [&](int health, bool blocking) {
        Character& enemy = Fighter("Bandit", FORWARD);
        enemy.SetHealth(health);
        enemy.SetIsBlocking(blocking);
        // Fixed rolls make the strikes comparable, so that a difference in damage can come only
        // from health or blocking.
        Random::Script({10, 0, 99});
        DamageResult damage;
        // The solver that the cast put on the sword is called directly, so neither a swing nor a
        // collision is needed.
        Player().CurrentClass()->weaponModels[0]->GetComponent<SwordStatus>()->CustomDamageSolver(
            enemy, Hero(), AttackHitInfo{.attacker = Hero(), .canBeBlocked = true}, damage);
        Random::Seed(1);
        return damage;
    };
    // At 249 health the enemy is under the limit and takes 250, one more than it has. At 250 the
    // attempt fails, and the 100 percent bonus doubles 14 to 28.
    EXPECT_EQ(strike(249, false).finalDamage, 250);
    const int boosted = strike(250, false).finalDamage;
    EXPECT_EQ(boosted, 2 * 14);
    // Blocking changes nothing, although the hit is marked as one that can be blocked.
    EXPECT_EQ(strike(250, true).finalDamage, boosted);
    // The bonus of a failed attempt belongs to that strike and must not stay on the hero.
    EXPECT_EQ(Hero().Stats().DamageMultiplier(), 1.0f);
}

TEST_F(Skills, NobodyDiesTwiceThroughASecondHitbox) {
    // The extra hitbox lets one wave find the same enemy twice, and the second cast finds the body
    // again; only the first hit may kill or show a number.
    Character& enemy = Fighter("Bandit", FORWARD * 2.0f, "require('lib/fighter').hitbox()");
    int deaths = 0;
    enemy.HealthDepleted.Add(&enemy, [&] { ++deaths; });
    std::vector<int> numbers;
    for (CombatTextSystem* texts : Scenes::FindAll<CombatTextSystem>())
        texts->Shown.Add(texts, [&](const CombatTextSystem::Text& text) { numbers.push_back(text.amount); });
    for (int cast = 0; cast < 2; ++cast)
        Begin("Shockwave { damage = 5000, areaOfEffect = 5, areaOfEffectMask = { 'Hitbox' } }").OnExecute();
    EXPECT_EQ(deaths, 1);
    // The killing blow still shows its number.
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_GE(numbers[0], FULL);
}

TEST_F(Skills, ACastWoundUpFromOutsideIsTheCurrentClasssAndNoOther) {
    PlayerClass& warrior = *Player().CurrentClass();
    SkillInstance& flying = Begin("IceShot { damageMultiplier = 50, attackPrefab = 'projectiles/skills/ice_shot' }");
    Fire();
    // The shot is already on its way, so this cast outlives its animation and keeps its bonus of
    // 50 percent, a multiplier of 1.5.
    flying.OnAnimationEnd();
    SkillInstance& casting = Begin("FireShot { attackPrefab = 'projectiles/skills/fire_shot' }");
    // Begin bypasses the player's own way of starting a skill, so the class has to be told which
    // cast is in progress.
    warrior.castingSkillInstance = &casting;

    RemoveListenersProjectiles::RemoveListeners();
    EXPECT_FALSE(casting.IsActive());
    EXPECT_EQ(warrior.castingSkillInstance, nullptr);
    EXPECT_EQ(warrior.overrideProjectile, nullptr);
    EXPECT_FALSE(Player().ProjectileFired.HasListeners());
    EXPECT_TRUE(flying.IsActive());
    EXPECT_EQ(Hero().Stats().DamageMultiplier(), 1.5f);

    // Nothing is being cast any more, so a second call must not pick the flying shot's cast
    // instead.
    RemoveListenersProjectiles::RemoveListeners();
    EXPECT_TRUE(flying.IsActive());
}

TEST_F(Skills, IncineratePassesAlliesAndStopsAtAWallAndBlastNeedsAnEnemy) {
    Character &first = Fighter("Bandit", {0, 0, 3}), &ally = Fighter("Companion", {0, 0, 4});
    Character &second = Fighter("Bandit", {0, 0, 5}), &sheltered = Fighter("Bandit", {0, 0, 9});
    Wall(7.0f);
    SkillInstance& incinerate = Begin("Incinerate { damage = 50, attackPrefab = 'projectiles/skills/incinerate' }");
    Fire();
    incinerate.OnAnimationEnd();
    // In order of distance the shot meets a Bandit at 3, the ally at 4, a Bandit at 5 and the wall
    // at 7. Both Bandits before the wall are hurt, and the nearest becomes the target.
    EXPECT_TRUE(first.Health() < FULL && second.Health() < FULL);
    EXPECT_TRUE(ally.Health() == FULL && sheltered.Health() == FULL);
    EXPECT_EQ(Player().GetCombatController().CurrentTarget(), &first);

    first.SetHealth(FULL);
    // This wall stands before the first Bandit. The Bandit is well within the blast's radius of 5,
    // but since the shot struck no enemy there is no blast, and the cast ends within Fire.
    Wall(1.8f);
    const SkillInstance& blast = Begin("Blast { damage = 50, areaOfEffect = 5, areaOfEffectMask = { 'Hitbox' }, "
                                       "attackPrefab = 'projectiles/skills/blast' }");
    Fire();
    EXPECT_EQ(first.Health(), FULL);
    EXPECT_FALSE(blast.IsActive());
}

TEST_F(Skills, AShotThatMissesHoldsItsCastAndItsBonusUntilItEnds) {
    SkillInstance& cast = Begin("IceShot { damageMultiplier = 50, attackPrefab = 'projectiles/skills/ice_shot' }");
    Fire();
    cast.OnAnimationEnd();
    RunFor(0.5f);
    // No enemy is present, so only the end of the shot itself can finish the cast; until then the
    // bonus stays.
    EXPECT_TRUE(cast.IsActive());
    EXPECT_EQ(Hero().Stats().DamageMultiplier(), 1.5f);
    RunFor(2.0f);
    EXPECT_FALSE(cast.IsActive());
    EXPECT_EQ(Hero().Stats().DamageMultiplier(), 1.0f);
}

TEST_F(Skills, ACastThatLacksItsContentOrItsShotEndsInsteadOfLocking) {
    // With a target set, a cast that ends below does so because its content is missing and not
    // because it has nobody to strike.
    Player().GetCombatController().SetCurrentTarget(&Fighter("Bandit", FORWARD * 2.0f));
    for (const char* broken : {"GroundBreaker {}", "IceShatterer { iceEffectPrefab = 'effects/block' }", "SkyOnFire {}",
                               "LightningStrike {}", "RainOfArrows {}", "Storm {}",
                               "DeepBurn { damage = 50, chanceToBurn = 100, burnDuration = 0 }"}) {
        SkillInstance& cast = Begin(broken);
        cast.OnExecute();
        // The cast must end within OnExecute itself, without waiting for a tick or a timer.
        EXPECT_FALSE(cast.IsActive()) << broken;
    }

    // Every kind of shot: a held arrow, say, was fired in its place.
    for (const char* shot : {"Fireball", "BurnDown", "IceShot", "PoisonShot", "DeadlyShot", "Shackle", "FireShot",
                             "PrecisionShot", "Blast", "Incinerate"}) {
        SkillInstance& unfired = Begin(fmt::format("{} {{ attackPrefab = 'projectiles/skills/fireball' }}", shot));
        // The animation ends without Fire having been called. The cast then has to withdraw its
        // projectile and its listener, or the next ordinary shot would be taken for its own.
        unfired.OnAnimationEnd();
        EXPECT_FALSE(unfired.IsActive()) << shot;
        EXPECT_EQ(Player().CurrentClass()->overrideProjectile, nullptr) << shot;
        EXPECT_FALSE(Player().ProjectileFired.HasListeners()) << shot;
    }

    // The expected error is announced first, because it is raised while the shot is handed over in
    // Fire.
    ExpectError("Projectile fired by FireShot skill needs a SkillProjectileController component");
    const SkillInstance& mismatched = Begin("FireShot { attackPrefab = 'projectiles/arrow' }");
    Fire();
    EXPECT_FALSE(mismatched.IsActive());
}

TEST_F(Skills, LongSpellsAndDelayedExpiriesNeedTheTaskManagerAndLockNothingWithoutIt) {
    SkillInstance& delayed = Begin("HealingSpell {}");
    // The end of the animation must not cut the delay short: the cast is active after 0.9 seconds
    // and over after 1.1.
    delayed.Expire(1.0f);
    delayed.OnAnimationEnd();
    RunFor(0.9f);
    EXPECT_TRUE(delayed.IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(delayed.IsActive());

    // From here on no delayed work can run, so a spell that counted on it would keep its skill
    // busy for good. Each has to end at once instead.
    DestroyNow(TaskManager::Instance());
    for (Skill* skill : {&Named(Mage, "Storm"), &Named(Mage, "Sky on Fire"), &Named(Mage, "Lightning Strike"),
                         &Named(Ranger, "Rain of Arrows")}) {
        skill->SetCurrentRankIndex(0);
        SkillInstance& cast = *skill->GetInstance();
        cast.OnAwake(*skill);
        cast.OnExecute();
        EXPECT_FALSE(skill->IsBusy()) << skill->GetName();
    }
}

TEST_F(Skills, ABeastShowsItsOwnEffectForAConditionWhereItHasOne) {
    Character& beast =
        *Instantiate(*Assets::Load<GameObject>("characters/wolf"), FORWARD * 3.0f, Quat()).GetComponent<Character>();
    Tick();
    Player().GetCombatController().SetCurrentTarget(&beast);
    // The wolf brings its own effect for being stunned but none for burning, so burning uses the
    // fallback. The names are compared in full, as "Stunned" must not match "Stunned Beast".
    for (const char* skill :
         {"DeepBurn { damage = 50, chanceToBurn = 100, burnDuration = 5, fallbackBurnEffectPrefab = 'effects/burning' "
          "}",
          "HeavySmash { chanceToStun = 100, stunDuration = 5, stunRadius = 4, enemyMask = { 'Hitbox' }, "
          "fallbackStunEffectPrefab = 'effects/stunned' }"}) {
        SkillInstance& cast = Begin(skill);
        // Rolls of 0 and 99 pass the chance and the resistance test, so both conditions take hold.
        Random::Script({0, 99});
        cast.OnExecute();
    }
    EXPECT_TRUE(IsEffectPlaying("Burning"));
    EXPECT_TRUE(IsEffectPlaying("Stunned Beast"));
    EXPECT_FALSE(IsEffectPlaying("Stunned"));
}

TEST_F(Skills, LoadingInTheMiddleOfLongSpellsStopsThem) {
    Character& enemy = Fighter("Bandit", FORWARD);
    for (const char* name : {"Storm", "Sky on Fire", "Lightning Strike"}) {
        Skill& skill = Named(Mage, name);
        skill.SetCurrentRankIndex(0);
        skill.Use(Hero())->OnExecute();
        // Energy is refilled after each cast, so that the cost of one spell can't hold back the
        // next.
        Hero().RestoreEnergy(1000);
    }
    RunFor(1.2f);
    // Shows that the spells were really doing damage before the load; otherwise the check at the
    // end would prove nothing.
    ASSERT_LT(enemy.Health(), FULL);
    Manager().Load(*Manager().Save());
    Tick();
    // A burn belongs to the enemy and not to the spell, so it is ended separately. Left alone, it
    // could lower the health that is meant to stay full.
    enemy.Owner().GetOrAddComponent<BurnStatus>().OnRemoveEffect();
    enemy.SetHealth(FULL);
    RunFor(4.0f);
    EXPECT_EQ(enemy.Health(), FULL);
    EXPECT_EQ(Scenes::Find<PooledProjectile>(), nullptr);
}

TEST_F(Skills, TheShotCameraGivesNoControlBackToTheDead) {
    AS_ActionCamera& camera = *AS_ActionCamera::GetInstance();
    camera.StartCameraAction(1.0f);
    EXPECT_FALSE(Player().IsControllable());
    RunFor(1.1f);
    EXPECT_TRUE(Player().IsControllable());

    camera.StartCameraAction(1.0f);
    // The hero dies while the camera action holds the controls. Stopping the action normally
    // returns them, but here it must not.
    Player().TakeLethalDamage(100000);
    camera.StopCameraAction();
    EXPECT_FALSE(Player().IsControllable());
}

}
}
