/*
 * Drives the three classes of the hero through levelling, damage, switching, buffs, equipment and
 * saving. The tests act through the hero, the pack or a class directly, let frames pass where the
 * game needs them, and then compare the state of all classes, because experience, mounts and
 * doublings reach beyond the current one. The Warrior is current at the start, followed by the
 * Ranger and the Mage, and many expectations rest on that order. Scripted random draws and counted
 * events pin down results that would otherwise vary or go unnoticed.
 */
#include "HeroTest.h"

#include "engine/avatar/Avatar.h"
#include "engine/input/Input.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/combat/hits/BlockStatus.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/core/characters/Buffs.h"
#include "game/core/characters/RPGUtils.h"
#include "game/core/classes/PlayerEquipUtils.h"
#include "game/core/items/StartKit.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/horse/HorseManager.h"
#include "game/player/motion/PlayerMotionController.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/SaveFormat.h"
#include "game/world/saving/SaveState.h"

namespace Velmorian {
namespace {

using testing::ElementsAre;

using ClassesTest = HeroTest;

// The parent of a model is the socket or holster it hangs from, so the names tell where the models
// are, in their order.
std::vector<std::string> SocketsOf(const PlayerClass::Models& models) {
    std::vector<std::string> names;
    for (const GameObject* model : models) names.push_back(model->Parent()->GetName());
    return names;
}

TEST_F(ClassesTest, ExperienceLevelsAllThreeClassesAndStopsAtTheTop) {
    int levels = 0, changes = 0;
    Hero().LeveledUp.Add(&Hero(), [&] { ++levels; });
    Hero().XPChanged.Add(&Hero(), [&] { ++changes; });
    const int mageHealth = Mage().Stats().MaxHealth();

    // A negative gain is ignored: it does not count among the changes below.
    Hero().GainXP(-10);
    Hero().GainXP(304);
    EXPECT_EQ(Hero().Level(), 2);
    Hero().SetDoubleXP(true);
    Hero().GainXP(800);
    // 304 and the doubled 800 make 1904. Going from level 1 to 4 raises three level events, but
    // the two gains raise only one change each.
    EXPECT_THAT((std::array{Hero().Level(), Hero().Experience(), levels, changes}), ElementsAre(4, 1904, 3, 2));
    EXPECT_TRUE(IsShown("+1600 XP"));
    // Three levels bring 9 points and 60 health, that is 3 and 20 per level, to the Mage too,
    // although the Warrior is current.
    EXPECT_EQ(Mage().AttributePoints(), 9);
    EXPECT_EQ(Mage().Stats().MaxHealth(), mageHealth + 60);

    // Doubling is still on, so this gain would overflow an int if it were simply multiplied. It
    // has to end at level 30 with experience 0, after 29 level events and no further change event.
    // The 50 that follow do nothing.
    Hero().GainXP(std::numeric_limits<int>::max());
    Hero().GainXP(50);
    EXPECT_THAT((std::array{Hero().Level(), Hero().Experience(), levels, changes}), ElementsAre(30, 0, 29, 2));
}

TEST_F(ClassesTest, TheRandomBlockIsDrawnLastAndOnlyWhileNoBlockIsHeld) {
    Wear(Warrior(), Slot::Shield, "wooden_shield");
    Character& enemy =
        *Place("object 'Enemy' { GenericCharacter { stats = { maxHealth = 9 } } }").GetComponent<Character>();
    AttackHitInfo hit;
    hit.canBeBlocked = true;
    const auto damageWithBlockRoll = [&](double roll) {
        // The block roll is the last of four draws. The first three are the same in every call, so
        // a difference in damage comes from the block alone.
        Random::Script({20, 0, 99, roll});
        return RPGUtils::CalculateStandardDamage(Hero(), enemy, hit).finalDamage;
    };
    // A roll blocks when it is below the chance: one equal to the chance lets the hit through, one
    // less blocks it.
    const int open = damageWithBlockRoll(Warrior().ChanceForRandomBlock());
    const int blocked = damageWithBlockRoll(Warrior().ChanceForRandomBlock() - 1);
    EXPECT_LT(blocked, open);

    Hero().SetIsBlocking(true);
    EXPECT_EQ(damageWithBlockRoll(99), blocked);
    // While the block is held the fourth draw is not taken. It stays in the script, and the 99,
    // which would have failed as a roll, has no effect.
    EXPECT_EQ(Random::ScriptedDrawsLeft(), 1);
}

TEST_F(ClassesTest, ASwitchShowsOneClassAndNeedsTheHeroToStandStill) {
    // The Warrior is already current, so there is nothing to change to.
    EXPECT_FALSE(Classes().ChangeClass(PlayerClassType::Warrior));
    Devices::Key("W", true);
    Tick(5);
    EXPECT_FALSE(Classes().CycleClass());
    Devices::Key("W", false);
    // Gives the hero time to come to rest, as the switch is refused while he moves.
    RunFor(1.0f);

    Ranger().SetHealth(0);
    EXPECT_FALSE(Classes().ChangeClass(PlayerClassType::Ranger));
    // Cycling passes over the dead Ranger and lands on the Mage.
    EXPECT_TRUE(Classes().CycleClass());
    EXPECT_EQ(Player().CurrentClass(), &Mage());
    EXPECT_EQ(Hero().Health(), Mage().Health());
    EXPECT_THAT((std::array{Warrior().model->IsActive(), Ranger().model->IsActive(), Mage().model->IsActive()}),
                ElementsAre(false, false, true));
}

TEST_F(ClassesTest, TheNextLivingClassTakesOverUntilNoneIsLeft) {
    const int warriorHealth = Warrior().Health();
    int reported = 0;
    Hero().DamageTaken.Add(&Hero(), [&](Character*, int amount) { reported = amount; });
    Hero().TakeDamage(nullptr, 9999);
    EXPECT_EQ(Classes().CurrentClass(), &Ranger());
    // The report is negative and limited to the health that was left, not the 9999 dealt.
    EXPECT_EQ(reported, -warriorHealth);

    Classes().ReviveDeadClasses();
    // A revived class gets a quarter of its health, rounded down. The Mage was not dead and keeps
    // all of hers.
    EXPECT_EQ(Warrior().Health(), warriorHealth / 4);
    EXPECT_EQ(Mage().Health(), Mage().Stats().MaxHealth());

    // The first kill takes the Ranger and the second the Mage, after which the turn wraps round to
    // the revived Warrior. Only the third leaves nobody to take over.
    Hero().Kill();
    Hero().Kill();
    EXPECT_EQ(Classes().CurrentClass(), &Warrior());
    EXPECT_FALSE(Player().IsDead());
    Hero().Kill();
    EXPECT_TRUE(Player().IsDead());
}

TEST_F(ClassesTest, InTheSaddleNoClassTakesOverAndTheFallOfOneIsTheEnd) {
    ASSERT_TRUE(HorseManager::SummonHorse("mounts/bay_horse", {3, 0, 0}, Quat()));
    Player().OnForceMountHorse(*HorseManager::LoadedHorse());
    Tick(2);
    ASSERT_TRUE(Player().IsRiding());
    EXPECT_FALSE(Classes().ChangeClass(PlayerClassType::Mage));

    Hero().TakeDamage(nullptr, 9999);
    EXPECT_EQ(Classes().CurrentClass(), &Warrior());
    // The other two are still alive, so the end comes from riding and not from a lack of classes.
    EXPECT_FALSE(Ranger().IsDead() || Mage().IsDead());
    EXPECT_TRUE(Player().IsDead());
}

TEST_F(ClassesTest, AClassReportsEveryWriteButTheValueItHolds) {
    int healthChanges = 0, buffChanges = 0;
    Mage().HealthChanged.Add(&Hero(), [&] { ++healthChanges; });
    Mage().BuffsChanged.Add(&Hero(), [&] { ++buffChanges; });
    const int full = Mage().Stats().MaxHealth();
    ASSERT_EQ(Mage().Health(), full);

    // Writing the value already held reports nothing, and neither does reviving at full health.
    Mage().SetHealth(full);
    Mage().Revive();
    EXPECT_EQ(healthChanges, 0);
    // The value is compared before it is limited: full + 50 differs from what is held, so it is
    // reported although the health stays the same.
    Mage().SetHealth(full + 50);
    EXPECT_EQ(Mage().Health(), full);
    EXPECT_EQ(healthChanges, 1);

    // Neither call finds a buff to remove, so neither reports. Clearing reports even when the list
    // is empty.
    Mage().RemoveBuff(0);
    Mage().RemoveBuff(std::make_shared<FaithBuff>());
    EXPECT_EQ(buffChanges, 0);
    Mage().ClearBuffs();
    EXPECT_EQ(buffChanges, 1);
}

TEST_F(ClassesTest, ASocketIsFoundByItsWholeNameAndNeverByAnEmptyOne) {
    // The nameless socket goes to the front, where a search for an empty name would meet it first.
    // The first real one moves to index 1.
    Mage().weaponSockets.insert(Mage().weaponSockets.begin(), GameObject::Create({}, Mage().model));
    const GameObject* socket = Mage().weaponSockets[1];
    ASSERT_FALSE(socket->GetName().empty());
    EXPECT_EQ(Mage().FindWeaponSocket(""), nullptr);
    EXPECT_EQ(Mage().FindWeaponSocket(socket->GetName()), socket);
    EXPECT_EQ(Mage().FindWeaponSocket(socket->GetName().substr(1)), nullptr);
}

TEST_F(ClassesTest, EveryLivingClassRegenerates) {
    Warrior().SetHealth(10);
    Ranger().SetHealth(10);
    Mage().SetHealth(0);
    Mage().SetEnergy(0);
    RunFor(1.0f);
    EXPECT_GT(Warrior().Health(), 10);
    EXPECT_EQ(Ranger().Health(), Warrior().Health());
    // One sum covers both: the dead Mage regains neither health nor energy.
    EXPECT_EQ(Mage().Health() + Mage().Energy(), 0);
}

/// The hero afloat in the deep end of the arena's pool.
class SwimmingHeroTest : public GameTest {
protected:
    // The clock is kept across scenes because the arena is loaded after it and would otherwise
    // replace it. The hero is then set into the pool and given two seconds to settle afloat.
    SwimmingHeroTest() {
        Spawn(R"(return object "Clock" { TimeManager {}, TaskManager {} })").KeepAcrossScenes();
        Scenes::Load("Sandbox_Arena");
        RunFor(0.5f);
        Player().Owner().SetPosition({50.0f, -2.0f, 20.0f});
        RunFor(2.0f);
    }

    static PlayerController& Player() { return PlayerController::Required(); }
};

TEST_F(SwimmingHeroTest, UnderWaterNoClassRegainsHealthButEveryLivingOneRegainsEnergy) {
    ASSERT_TRUE(Player().IsSwimming());
    Devices::Key(Input::KeyOf("Dive"), true);
    // Dives until the hero is under, but for at most 300 frames, so that a failed dive ends in the
    // assertion below and not in an endless loop.
    for (int frame = 0; frame < 300 && !Player().MotionController()->IsUnderWater(); ++frame) Tick();
    Devices::Key(Input::KeyOf("Dive"), false);
    ASSERT_TRUE(Player().MotionController()->IsUnderWater());

    const PlayerClassManager& classes = Player().ClassManager();
    classes.ForEachClass([](PlayerClass& playerClass) {
        playerClass.SetHealth(10);
        playerClass.SetEnergy(0);
    });
    RunFor(1.1f);
    // Asked again, since a hero who had surfaced meanwhile could have regained health and the
    // result would mean nothing.
    ASSERT_TRUE(Player().MotionController()->IsUnderWater());
    classes.ForEachClass([](const PlayerClass& playerClass) {
        EXPECT_EQ(playerClass.Health(), 10) << EnumName(playerClass.Type());
        EXPECT_GT(playerClass.Energy(), 0) << EnumName(playerClass.Type());
    });
}

TEST_F(ClassesTest, OnlyTheCurrentClassesBuffsRunAndAreFoundByExactKind) {
    const int power = Mage().Stats().SpellPower();
    Drink(Warrior(), "tonic_of_might");
    Drink(Mage(), "tonic_of_might");
    Drink(Mage(), "tonic_of_might");
    // The statistics are worked out anew, so that the spell power read below includes both tonics.
    Mage().CalculateStats(Hero());
    RunFor(0.5f);
    EXPECT_GT(Warrior().GetBuff(0)->Progress(), 0.0f);
    EXPECT_EQ(Mage().GetBuff(0)->Progress(), 0.0f);
    // Two drinks of one tonic add up here, unlike the scrolls, where a second drink restarts the
    // first.
    EXPECT_EQ(Mage().Stats().SpellPower(), power + 2 * Usable("tonic_of_might").buffSpellPower);

    Warrior().AddBuff(std::make_shared<CourageBuff>());
    EXPECT_TRUE(Warrior().GetBuff<CourageBuff>());
    EXPECT_FALSE(Warrior().GetBuff<AttackPowerBuff>());
}

TEST_F(ClassesTest, APotionSavedHalfwayRunsOutOnTimeAfterLoadingAndShowsItsIconAgain) {
    const UsableItem& tonic = Usable("tonic_of_might");
    const int armor = Warrior().Stats().Armor();
    const auto potion = std::make_shared<PowerBuff>(tonic, 2.0f);
    // The armour is set on the buff itself, so the 7 found after loading must have come through
    // the save.
    potion->SetArmor(7);
    Warrior().AddBuff(potion);
    RunFor(0.8f);

    SaveState state;
    state.playerStorage = std::make_shared<PlayerStorage>();
    state.playerStorage->warriorSaveData = std::make_shared<PlayerClassSaveData>();
    state.playerStorage->warriorSaveData->buffs = {potion};
    const SaveState loaded = SaveFormat::ReadSaveState(SaveFormat::Write(state));
    const std::shared_ptr<Buff> restored = loaded.playerStorage->warriorSaveData->buffs.at(0);
    // typeid gives the dynamic type only for the object; asked of the shared pointer it would name
    // the pointer type.
    const Buff& kind = *restored;
    ASSERT_EQ(typeid(kind), typeid(PowerBuff));
    // The icon is not restored by reading alone; it has to be fetched in a second step.
    EXPECT_EQ(restored->Icon(), nullptr);
    restored->LoadCachedIcon();
    EXPECT_EQ(restored->Icon(), tonic.screenSlotIcon.Get());

    // Takes away the original, so the armour and count below belong to the loaded buff alone.
    Warrior().ClearBuffs();
    Warrior().AddBuff(restored);
    EXPECT_EQ(Warrior().Stats().Armor(), armor + 7);
    // Of 2 seconds, 0.8 passed before saving. After 1.0 more the buff still has 0.2 left, and the
    // next 0.4 end it. Had loading restarted the time, it would outlast both.
    RunFor(1.0f);
    EXPECT_EQ(Warrior().BuffCount(), 1);
    RunFor(0.4f);
    EXPECT_EQ(Warrior().BuffCount(), 0);
    EXPECT_EQ(Warrior().Stats().Armor(), armor);
}

TEST_F(ClassesTest, ADoublingLastsWhileAnyClassHoldsIt) {
    for (const char* scroll : {"scroll_of_learning", "scroll_of_fortune"}) {
        Drink(Warrior(), scroll);
        Tick(5);
        Drink(Warrior(), scroll);
        // The ticks between the drinks moved the progress on, so 0 shows that the second scroll
        // restarted the buff. That is also why four drinks leave two buffs.
        EXPECT_EQ(Warrior().Buffs().back()->Progress(), 0.0f);
    }
    EXPECT_EQ(Warrior().BuffCount(), 2);
    Drink(Mage(), "scroll_of_fortune");

    // Only the Warrior held the learning scroll, so double experience ends with him. The Mage
    // still holds fortune, which keeps the gold doubled for the shared pack.
    Warrior().ClearBuffs();
    EXPECT_FALSE(Hero().DoubleXP());
    EXPECT_TRUE(Pack().DoubleGold());
    Mage().RemoveBuff(0);
    EXPECT_FALSE(Pack().DoubleGold());
}

TEST_F(ClassesTest, ModelsGoToTheHandsOnlyInTheStanceAndWhereTheyCanBeHeld) {
    Wear(Warrior(), Slot::Weapon, "twin_cutlasses");
    EXPECT_THAT(SocketsOf(Warrior().weaponModels), ElementsAre("LeftHipHolster", "RightHipHolster"));

    Player().SetInCombatStance(true);
    Wear(Warrior(), Slot::Shield, "wooden_shield");
    Wear(Warrior(), Slot::QuickSwapWeapon, "iron_greatsword");
    Wear(Mage(), Slot::Weapon, "primer_of_sparks");
    // The cutlasses fill both hands, so the shield stays in its holster even in the stance.
    EXPECT_EQ(Warrior().shieldModel->Parent()->GetName(), "ShieldHolster");
    EXPECT_THAT(SocketsOf(Warrior().quickSwapWeaponModels), ElementsAre("BackHolster"));
    EXPECT_THAT(SocketsOf(Mage().weaponModels), ElementsAre("BookHolster"));
    EXPECT_TRUE(Mage().weaponProjectile);

    // A Ref tests false once its object is gone, so it can still be asked after the sword has
    // replaced the pair.
    const Ref<GameObject> cutlass = Warrior().weaponModels[1];
    Wear(Warrior(), Slot::Weapon, "short_sword");
    Wear(Warrior(), Slot::Shield, "wooden_shield");
    Tick();
    EXPECT_FALSE(cutlass);
    EXPECT_THAT(SocketsOf(Warrior().weaponModels), ElementsAre("RightHandSocket"));
    EXPECT_EQ(Warrior().shieldModel->Parent()->GetName(), "ShieldSocket");
    const CharacterHitbox& hitbox = *Player().GetComponentInChildren<CharacterHitbox>();
    EXPECT_EQ(hitbox.GetBlockStatus(), Warrior().shieldModel->GetComponent<BlockStatus>());

    PlayerEquipUtils::UnquipItem(Warrior(), Slot::Shield);
    PlayerEquipUtils::UnquipItem(Warrior(), Slot::Weapon);
    EXPECT_EQ(hitbox.GetBlockStatus(), nullptr);
    // Without a weapon the fists take over, with a model in each hand.
    EXPECT_THAT(SocketsOf(Warrior().weaponModels), ElementsAre("RightHandSocket", "LeftHandSocket"));
}

TEST_F(ClassesTest, TheHeroAndWhatHeCarriesGoOutOfSightWhileTheCameraIsTooClose) {
    SimpleRpgCamera& camera = Player().FollowCamera();
    const auto figuresShown = [] {
        std::vector<bool> shown;
        Classes().ForEachClass([&](const PlayerClass& playerClass) {
            shown.push_back(playerClass.avatarComponent->GetRenderer()->IsEnabled());
        });
        return shown;
    };
    const auto fades = [&](const GameObject& item) {
        const Renderer* renderer = item.GetComponentInChildren<Renderer>();
        // Exactly one entry is wanted, so an item registered twice fails as well as a missing one.
        return std::ranges::count(camera.objectsToFade, renderer, &Ref<Renderer>::Get) == 1;
    };

    // Equal limits pin the camera to one distance. At the fade distance itself the figures are
    // already hidden; one unit further out they show.
    camera.minDistance = camera.maxDistance = camera.fadeDistance;
    Tick(2);
    EXPECT_THAT(figuresShown(), ElementsAre(false, false, false));
    camera.minDistance = camera.maxDistance = camera.fadeDistance + 1.0f;
    Tick(2);
    EXPECT_THAT(figuresShown(), ElementsAre(true, true, true));

    Wear(Warrior(), Slot::Weapon, "short_sword");
    const Ref<GameObject> sword = Warrior().weaponModels.at(0);
    EXPECT_TRUE(fades(*sword));
    PlayerEquipUtils::UnquipItem(Warrior(), Slot::Weapon);
    EXPECT_FALSE(fades(*sword));
    EXPECT_FALSE(fades(*Warrior().weaponModels.at(0))) << "the fists are always seen";
}

TEST_F(ClassesTest, AQuickSwapChangesTheStatisticsAndNeverStoresTheFists) {
    const EquipableItem &fists = Gear("fists"), &musket = Gear("old_musket");
    Wear(Ranger(), Slot::QuickSwapWeapon, musket.name);
    // A weapon waiting in the quick swap slot adds nothing to the statistics, so the fists' damage
    // counts.
    EXPECT_EQ(Ranger().Stats().PhysicalDamage(), fists.physicalDamage);

    PlayerEquipUtils::QuickSwapWeapons(Ranger());
    EXPECT_EQ(Ranger().Stats().PhysicalDamage(), musket.physicalDamage);
    EXPECT_TRUE(Ranger().weaponProjectile);
    // The fists were in hand, but the slot is left null and not filled with them. Swapping back
    // therefore finds it empty and falls back on the fists.
    EXPECT_EQ(Ranger().quickSwapWeapon, nullptr);
    EXPECT_TRUE(Ranger().quickSwapWeaponModels.empty());

    PlayerEquipUtils::QuickSwapWeapons(Ranger());
    EXPECT_EQ(Ranger().weapon, &fists);
    EXPECT_EQ(Ranger().quickSwapWeapon, &musket);
    EXPECT_FALSE(Ranger().weaponProjectile);
}

TEST_F(ClassesTest, AMountIsSharedByTheClassesButNothingElseInItsSlotIs) {
    const UsableItem &horse = Usable("bay_horse"), &potion = Usable("health_potion");
    EXPECT_TRUE(PlayerEquipUtils::EquipUsable(Ranger(), horse, Slot::Mount));
    EXPECT_TRUE(PlayerEquipUtils::EquipUsable(Mage(), potion, Slot::Mount));
    EXPECT_FALSE(PlayerEquipUtils::EquipUsable(Mage(), potion, Slot::Helmet));
    // The horse went to all three classes, but the potion replaced it for the Mage alone.
    EXPECT_THAT((std::array{Warrior().mount, Ranger().mount, Mage().mount}), ElementsAre(&horse, &horse, &potion));

    PlayerEquipUtils::UnquipItem(Ranger(), Slot::Mount);
    // Unequipping the horse empties the slot of every class, and the Mage's potion goes with it.
    EXPECT_THAT((std::array{Warrior().mount, Ranger().mount, Mage().mount}), ElementsAre(nullptr, nullptr, nullptr));
}

TEST_F(ClassesTest, AnItemWithMissingAssetsIsStillEquipped) {
    EquipableItem broken = Gear("old_musket");
    broken.weaponModelPath = broken.projectilePrefabPath = "nowhere";
    ExpectError("Failed to load model for item old_musket");
    ExpectError("Failed to load projectile prefab for item old_musket");
    PlayerEquipUtils::EquipItem(Ranger(), Slot::Weapon, broken);
    EXPECT_EQ(Ranger().weapon, &broken);
    EXPECT_TRUE(Ranger().weaponModels.empty());
    // The class stores the address of the item, and this one is a local copy, so it has to be
    // taken off before the test returns.
    PlayerEquipUtils::UnquipItem(Ranger(), Slot::Weapon);
}

TEST_F(ClassesTest, TheStartKitArmsEveryClassAndStopsAtAStackThatDoesNotFit) {
    FillPack();
    // Leaves one free slot in a full pack: the health potions take it and the energy potions find
    // no room. The classes are armed all the same.
    Pack().ClearSlot(ItemType::Usable, 0, 0);
    Player().GetComponent<AssignStartInventoryToPlayer>()->FillInventory();
    EXPECT_TRUE(Pack().HasUsableItem(ItemDatabase::HealthPotionItemID()));
    EXPECT_FALSE(Pack().HasUsableItem(ItemDatabase::EnergyPotionItemID()));
    Classes().ForEachClass([](const PlayerClass& playerClass) {
        EXPECT_TRUE(playerClass.weapon->IsWeapon() && playerClass.quickSwapWeapon && playerClass.torso &&
                    playerClass.mount);
    });
    EXPECT_TRUE(Ranger().quiverProjectile);
    EXPECT_TRUE(Classes().IsAnyAvatarDirty());

    PlayerEquipUtils::UnquipItem(Mage(), Slot::Mount);
    EXPECT_EQ(Warrior().mount, nullptr);
}

TEST_F(ClassesTest, SandboxesCanGrantGoldAndLevels) {
    Place("object 'Gift' { AssignStartGoldToPlayer { gold = 70 } }");
    EXPECT_EQ(Pack().Gold(), 70);
    const auto& original = *Load("return object 'Veteran' { AssignStartLevelToPlayer { startLevel = 5 } }")
                                .GetComponent<AssignStartLevelToPlayer>();
    // The fields are copied in the callback so that startLevel is set on the new component before
    // the tick lets it act. The original is only loaded, never placed, and serves as a template.
    Player().Owner().AddComponent<AssignStartLevelToPlayer>(
        [&](Object& added) { original.GetType().CopyFields(static_cast<const Object*>(&original), &added, {}); });
    Tick();
    EXPECT_EQ(Hero().Level(), 5);
    // The granted level starts at its threshold, with no progress towards the next.
    EXPECT_EQ(Hero().Experience(), Hero().PreviousLevelExperience());
}

}
}
