/*
 * Pins down the combat arithmetic and the life of a character: damage, resistances, statistics,
 * death, regeneration, buffs and factions. Fighters are spawned from short texts of statistics and
 * then go through the real rule functions. Damage tests script the random draws in the order the
 * rules take them, so a changed order or number of draws fails as surely as a wrong sum. The
 * expected values include the rounding down at each stage, which makes them sensitive to a
 * reordering of the calculation.
 */
#include "engine/ai/CreatureAI.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/combat/hits/CombatController.h"
#include "game/core/characters/Buffs.h"
#include "game/core/characters/CharacterAttributes.h"
#include "game/core/characters/FactionSettings.h"
#include "game/core/characters/GenericCharacter.h"
#include "game/core/characters/RPGUtils.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/items/UsableItem.h"
#include "support/EngineTest.h"

namespace Velmorian {
namespace {

using testing::ElementsAre;

constexpr int HUGE_AMOUNT = std::numeric_limits<int>::max();

// Logs the calls that matter when a creature dies, in order. The overrides with empty bodies stay
// out of the log, so a call to one of them goes unnoticed by the tests.
class FakeCreature final : public CreatureAI {
public:
    GameObject* target = nullptr;
    std::vector<std::string> calls;

    GameObject* CurrentTarget() const override { return target; }
    void EnterDeadState() override { calls.push_back("dead"); }
    void SetNavigationAgentEnabled(bool enabled) override { calls.push_back(enabled ? "agent on" : "agent off"); }
    void SetFrozen(bool frozen) override { calls.push_back(frozen ? "frozen" : "thawed"); }
    void StopMovement() override { calls.push_back("stopped"); }

    void Damage(int, AttackerKind, GameObject*, int, bool) override {}
    bool IsNavigationAgentEnabled() const override { return false; }
    void ResumeMovement() override {}
    void RefreshWanderPosition() override {}
};

class RulesTest : public GameTest {
protected:
    // The texts go into the statistics, the character's own fields and the neighbouring
    // components, in that order. Health starts from a maximum of 1000, so damage can be read off
    // as the difference.
    GenericCharacter& Fighter(std::string_view stats, std::string_view fields = "", std::string_view siblings = "") {
        const std::string source = fmt::format(
            "return object 'Fighter' {{ GenericCharacter {{ stats = {{ maxHealth = 1000, {} }}, {} }}, {} }}", stats,
            fields, siblings);
        return *Spawn(source).GetComponent<GenericCharacter>();
    }

    static AttackHitInfo Hit(AttackDirection direction, bool canBeBlocked = true) {
        AttackHitInfo hit;
        hit.direction = direction;
        hit.canBeBlocked = canBeBlocked;
        return hit;
    }

    // Returns a new buff at each call. Two wards with equal values are still different buffs,
    // which the tests of adding and removing rely on.
    static std::shared_ptr<ArmorBuff> Ward(float seconds, int armor = 10) {
        auto buff = std::make_shared<ArmorBuff>(UsableItem(), seconds);
        buff->SetArmor(armor);
        return buff;
    }
};

TEST_F(RulesTest, WeaponHitsComeToTheLastPoint) {
    using enum AttackDirection;
    struct Case {
        const char* attacker;
        const char* defender;
        int physicalRoll, criticalRoll;
        std::optional<AttackDirection> blockedFrom;
        int damage;
        bool isCritical;
    };
    const char* const keen = "attackPower = 5, criticalChance = 5, criticalDamage = 50";
    // In the first row a roll of 10 with attack power 5 becomes 15, and 100 armor takes off 16
    // percent, leaving 12.6 and so 12. A critical roll counts below the chance: 5 misses at a
    // chance of 5, while 3 hits and adds half, giving 18. Blocking 40 percent of that leaves 10. A
    // full block from front or flank still lets 1 through, and from behind it does nothing.
    const Case cases[] = {
        {keen, "armor = 100", 10, 5, {}, 12, false},
        {"attackPower = 5, damageMultiplier = 1.5", "armor = 100", 10, 0, {}, 18, false},
        {keen, "armor = 100", 10, 3, {}, 18, true},
        {keen, "armor = 100, blockReduction = 40", 10, 3, Front, 10, true},
        {keen, "armor = 100, blockReduction = 100", 10, 99, Flank, 1, false},
        {keen, "armor = 100, blockReduction = 100", 10, 99, Back, 12, false},
        {"", "armor = 348", 100, 0, {}, 58, false},  // 41 percent off; double precision would give 59
        {"", "", 1, 0, {}, 1, false},
        {"spellPower = 10, fireDamage = 50, iceDamage = 5",
         "magicResistance = 100, fireResistance = 20",
         0,
         0,
         {},
         64 + 8,
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} against {}", test.attacker, test.defender));
        Character& attacker = Fighter(test.attacker);
        Character& defender = Fighter(test.defender);
        // Rows without a direction do not block at all; their hit comes from the front.
        defender.SetIsBlocking(test.blockedFrom.has_value());
        // The draws are the physical roll, the magical roll and the critical roll.
        Random::Script({double(test.physicalRoll), 0, double(test.criticalRoll)});

        const DamageResult result =
            RPGUtils::CalculateStandardDamage(defender, attacker, Hit(test.blockedFrom.value_or(Front)));
        EXPECT_EQ(result.finalDamage, test.damage);
        EXPECT_EQ(result.isCritical, test.isCritical);
        // The calculation also deals the damage, so the defender's health has to match its result.
        EXPECT_EQ(defender.Health(), 1000 - test.damage);
        EXPECT_EQ(Random::ScriptedDrawsLeft(), 0);
    }
}

TEST_F(RulesTest, SkillsAddToTheWeaponAndIgnoreBlocksWhileGivenDamageDoesNeither) {
    Character& attacker = Fighter("attackPower = 10, spellPower = 20, lightningDamage = 10");
    Character& defender = Fighter("blockReduction = 50");
    defender.SetIsBlocking(true);

    // Physical 20 + 60, magical 15, fire 120 and lightning 30, each less 1 percent.
    Random::Script({10, 5, 99});
    // Each kind is reduced and rounded down by itself: 80, 15, 120 and 30 become 79, 14, 118 and
    // 29. The sum is not halved, although the defender is blocking.
    EXPECT_EQ(RPGUtils::CalculateSkillDamage(defender, attacker, AttackType::Physical, 30, ElementalDamage::Fire, 40)
                  .finalDamage,
              79 + 14 + 118 + 29);

    // Given damage replaces the weapon, so no damage is rolled and the second draw must be left
    // over. The 30 magical and 40 fire points, tripled by spell power 20, are 90 and 120. They are
    // reduced to 89 and 118, and the block then halves the sum, 207, to 103. The attacker's
    // lightning is not added.
    Random::Script({99, 7});
    const DamageResult given = RPGUtils::CalculateStandardDamage(defender, attacker, Hit(AttackDirection::Front),
                                                                 AttackType::Magical, 30, ElementalDamage::Fire, 40);
    EXPECT_EQ(given.finalDamage, (89 + 118) / 2);
    EXPECT_EQ(Random::ScriptedDrawsLeft(), 1);
}

TEST_F(RulesTest, CurvesGiveTheirKnownValues) {
    // The values fit 100 * r / (r + 500), rounded down, with a floor of 1 percent and the second
    // argument as ceiling: 250 gives 25000 / 750 = 33. The largest int must not overflow in the
    // sum.
    for (const auto& [resistance, percent] :
         {std::pair{0, 1}, {50, 9}, {100, 16}, {250, 33}, {500, 50}, {1000, 66}, {2000, 80}, {HUGE_AMOUNT, 80}})
        EXPECT_EQ(RPGUtils::FORMULA_PhysicalReduction(resistance, 80), percent) << resistance;
    for (const auto& [level, total] :
         {std::pair{0, 0}, {1, 0}, {2, 304}, {3, 920}, {4, 1856}, {5, 3120}, {10, 14640}, {HUGE_AMOUNT, HUGE_AMOUNT}})
        EXPECT_EQ(RPGUtils::FORMULA_LevelUpExperience(level), total) << level;
    EXPECT_EQ(RPGUtils::FORMULA_PhysicalDamage(21, 30), 92);
    EXPECT_EQ(RPGUtils::FORMULA_PhysicalDamage(HUGE_AMOUNT, HUGE_AMOUNT), HUGE_AMOUNT);

    const char* const warded = "magicResistance = 100, fireResistance = 20";
    // The 16 percent that 100 magic resistance gives and the fire resistance of 20 add up to 36;
    // the character's own maximum can lower that to 30.
    EXPECT_EQ(RPGUtils::FORMULA_ElementalReduction(Fighter(warded), ElementalDamage::Fire), 36);
    EXPECT_EQ(RPGUtils::FORMULA_ElementalReduction(Fighter(warded, "maxDamageReduction = 30"), ElementalDamage::Fire),
              30);
    // A status effect may come without an attacker. Even with no resistance the floor of 1 percent
    // applies, so 10 becomes 9.9 and then 9.
    EXPECT_EQ(RPGUtils::CalculateStatusEffectDamage(Fighter(""), nullptr, StatusEffect::Burning, 10), 9);
    EXPECT_EQ(
        RPGUtils::CalculateStatusEffectDamage(Fighter("poisonResistance = 100"), nullptr, StatusEffect::Poisoned, 100),
        84);
}

// Armor shows why the order counts: the buff adds 100, the cursed ring takes 500 and the result
// stops at 0, then the last ring gives 7. Clamping once at the end would give 0. The two block
// values, 70 and 45, stop at 100, the shield's own damage is ignored, and a null entry is an empty
// slot.
TEST_F(RulesTest, StatisticsFollowFromAttributesThenBuffsThenGearClampingAtEachStep) {
    CharacterAttributes attributes;
    attributes.SetStrength(-3);
    attributes.SetDexterity(9);
    attributes.SetDefence(2);
    attributes.SetVitality(3);
    attributes.SetRecovery(4);
    EquipableItem sword, shield, cursed, ring;
    sword.physicalDamage = {4, 9};
    sword.blockReduction = 70;
    shield.type = EquipableType::Shield;
    shield.physicalDamage = {50, 50};
    shield.blockReduction = 45;
    cursed.type = ring.type = EquipableType::Ring;
    cursed.armor = -500;
    ring.armor = 7;
    const std::array<const EquipableItem*, 5> gear{&sword, nullptr, &shield, &cursed, &ring};
    const std::array<std::shared_ptr<Buff>, 1> buffs{Ward(1.0f, 100)};

    CharacterStats stats;
    RPGUtils::CalculateStats(stats, attributes, 3, {100, 50, 5, 20}, buffs, gear);
    EXPECT_EQ(stats.AttackPower(), 0);
    EXPECT_EQ(stats.MaxHealth(), 190);
    EXPECT_EQ(stats.MaxEnergy(), 95);
    EXPECT_EQ(stats.MagicResistance(), 25);
    EXPECT_EQ(stats.HealthRegenRate(), 8);
    EXPECT_EQ(stats.CriticalChance(), 9);
    EXPECT_EQ(stats.CriticalDamage(), 24);
    EXPECT_EQ(stats.PhysicalDamage(), (IntRange{4, 9}));
    EXPECT_EQ(stats.BlockReduction(), 100);
    EXPECT_EQ(stats.Armor(), 7);

    attributes.SetDexterity(0);
    // The same stats object is used again, so a calculation must start afresh and not build on the
    // previous one. Without a weapon the damage range is 1 to 1.
    RPGUtils::CalculateStats(stats, attributes, 3, {100, 50, 5, 5}, {}, {});
    EXPECT_EQ(stats.Armor(), 13);
    EXPECT_EQ(stats.CriticalChance(), 6);
    EXPECT_EQ(stats.PhysicalDamage(), (IntRange{1, 1}));

    // Fists set the damage like a weapon, but block nothing.
    EquipableItem fists = sword;
    fists.type = EquipableType::Fists;
    RPGUtils::CalculateStats(stats, attributes, 3, {100, 50, 5, 5}, {}, std::array<const EquipableItem*, 1>{&fists});
    EXPECT_EQ(stats.PhysicalDamage(), (IntRange{4, 9}));
    EXPECT_EQ(stats.BlockReduction(), 0);
}

// The first three calls change nothing and raise nothing. The blow of 40 meets 25 health, so -25
// is reported, and that comes last, after the attacker has been healed by its life on hit.
TEST_F(RulesTest, AKillingBlowRaisesItsEventsInOrderAndReportsOnlyTheHealthLost) {
    Character& attacker = Fighter("lifeOnHit = 5");
    Character& defender = Fighter("");
    attacker.SetHealth(90);
    defender.SetHealth(25);
    std::vector<std::string> events;
    defender.HealthChanged.Add(&defender, [&] { events.push_back("changed"); });
    defender.HealthDepleted.Add(&defender, [&] { events.push_back("depleted"); });
    attacker.HealthChanged.Add(&defender, [&] { events.push_back("healed"); });
    defender.DamageTaken.Add(&defender, [&](Character*, int amount) { events.push_back(std::to_string(amount)); });

    defender.TakeDamage(-3);
    defender.Heal(0);
    defender.SetHealth(25);
    defender.TakeDamage(&attacker, 40);
    EXPECT_THAT(events, ElementsAre("changed", "depleted", "healed", "-25"));
    EXPECT_EQ(attacker.Health(), 95);

    // The dead are not spared a second death; the combat rules pass them by.
    events.clear();
    defender.TakeDamage(5);
    EXPECT_THAT(events, ElementsAre("changed", "depleted"));

    events.clear();
    // Healing lifts even a character at 0 health, and the huge amount stops at 1000 without
    // overflow. The last call finds full health but still raises its event.
    defender.Heal(10);
    defender.Heal(HUGE_AMOUNT);
    defender.Heal(5);
    EXPECT_EQ(defender.Health(), 1000);
    EXPECT_THAT(events, ElementsAre("changed", "changed", "changed"));
}

// A creature without a target is frozen and stopped after entering its dead state; one with a
// target gets none of those calls. The logged 0 shows that the prey had already dropped the enemy
// when HealthDepleted was raised.
TEST_F(RulesTest, ACreatureIsLaidToRestAndForgottenByItsTargetBeforeItsDeathIsAnnounced) {
    Character& grazing = Fighter("");
    const FakeCreature& idleMind = grazing.Owner().AddComponent<FakeCreature>();
    grazing.Kill();
    EXPECT_THAT(idleMind.calls, ElementsAre("dead", "agent on", "frozen", "stopped"));

    Character& hunting = Fighter("");
    FakeCreature& mind = hunting.Owner().AddComponent<FakeCreature>();
    CombatController& prey = *Fighter("", "", "CombatController {}").GetComponent<CombatController>();
    mind.target = &prey.Owner();
    ASSERT_TRUE(prey.OnRegisterEnemy(&hunting));
    hunting.HealthDepleted.Add(&mind, [&] { mind.calls.push_back(std::to_string(prey.EnemyCount())); });
    hunting.Kill();
    EXPECT_THAT(mind.calls, ElementsAre("dead", "0"));
}

// The corpse lands a hit and then waits through more than two seconds of regeneration, and its
// health must stay at 0 through both.
TEST_F(RulesTest, TheDeadAreLiftedNeitherByLifeOnHitNorByRegeneration) {
    Character& corpse =
        Fighter("lifeOnHit = 5, healthRegenRate = 5", "", "CombatController {}, HealthAndEnergyRegen {}");
    corpse.Kill();
    Fighter("").TakeDamage(&corpse, 10);
    RunFor(2.5f);
    EXPECT_EQ(corpse.Health(), 0);
}

// Outside combat the minimum of 5 replaces the rate of 2, so one payment in 1.2 seconds gives 105.
// In combat the five-second frame pays 2 once, not five times, and the next 0.8 seconds add
// nothing. Energy keeps its rhythm when health regeneration is switched off: three payments of 3
// make 9.
TEST_F(RulesTest, RegenerationHasAMinimumOutsideCombatAndNeverCatchesUp) {
    Character& fighter = Fighter("healthRegenRate = 2, maxEnergy = 50, energyRegenRate = 3", "",
                                 "CombatController {}, HealthAndEnergyRegen { healthRegenRateOutsideCombat = 5 }");
    fighter.SetHealth(100);
    fighter.SetEnergy(0);
    RunFor(1.2f);
    EXPECT_EQ(fighter.Health(), 105);

    fighter.GetComponent<CombatController>()->SetIsInCombat(true);
    Tick(1, 5.0f);
    RunFor(0.8f);
    EXPECT_EQ(fighter.Health(), 107);

    fighter.SetAllowHealthRegen(false);
    RunFor(0.4f);
    EXPECT_EQ(fighter.Health(), 107);
    EXPECT_EQ(fighter.Energy(), 9);
}

// Adding the same buff twice counts once, while a second ward of equal value counts for itself: 1
// + 10 + 10 = 21. Removing a ward that was not added, or an index past the end, has no effect.
// Both wards run out in the same frame and so raise a single BuffsChanged.
TEST_F(RulesTest, BuffsCountOnceRunInGameTimeAndEndTogether) {
    Character& fighter = Fighter("armor = 1");
    const auto first = Ward(1.0f);
    fighter.AddBuff(first);
    fighter.AddBuff(first);
    fighter.AddBuff(Ward(1.0f));
    fighter.RemoveBuff(Ward(1.0f));
    fighter.RemoveBuff(2);
    EXPECT_EQ(fighter.Stats().Armor(), 21);
    int changes = 0, ends = 0;
    fighter.BuffsChanged.Add(&fighter, [&] { ++changes; });
    first->Done.Add(&fighter, [&] { ++ends; });

    // With time standing still, two seconds must not move the buff at all.
    Time::SetScale(0.0f);
    RunFor(2.0f);
    EXPECT_EQ(first->Progress(), 0.0f);
    Time::SetScale(1.0f);
    RunFor(1.1f);
    EXPECT_EQ(fighter.Stats().Armor(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ends, 1);
}

// Built without a duration, the buff outlasts three seconds and raises the multiplier from 1.0 to
// 1.5. After Expire, the next frame takes it out.
TEST_F(RulesTest, AnExternalBuffLastsUntilItIsExpired) {
    Character& fighter = Fighter("");
    const auto buff = std::make_shared<DamageMultiplierBuff>();
    buff->SetDamageMultiplier(0.5f);
    fighter.AddBuff(buff);
    RunFor(3.0f);
    EXPECT_EQ(fighter.Stats().DamageMultiplier(), 1.5f);
    buff->Expire();
    Tick();
    EXPECT_EQ(fighter.Stats().DamageMultiplier(), 1.0f);
}

// The middle buff ends at once, and its listener removes the buff before it and the buff itself
// while the buffs are being updated. The later one must survive, giving 100 + 10 armor.
TEST_F(RulesTest, AListenerOfDoneMayRemoveBuffsItselfIncluded) {
    Character& fighter = Fighter("armor = 100");
    const auto earlier = Ward(9.0f), ending = Ward(0.0f), later = Ward(9.0f);
    for (const auto& buff : {earlier, ending, later}) fighter.AddBuff(buff);
    ending->Done.Add(&fighter, [&] {
        fighter.RemoveBuff(earlier);
        fighter.RemoveBuff(ending);
    });
    RunFor(0.1f);
    ASSERT_EQ(fighter.BuffCount(), 1);
    EXPECT_EQ(fighter.GetBuff(0), later);
    EXPECT_EQ(fighter.Stats().Armor(), 110);
}

// Being an enemy and being open to harm are separate questions: the rabbit is no enemy of the
// player but may be hurt. Companions and members of the same faction may not, and a missing
// character gives false.
TEST_F(RulesTest, TheShippedFactionsSpareAlliesOnly) {
    const auto member = [&](std::string_view faction) { return &Fighter("", fmt::format("faction = '{}'", faction)); };
    const Character *player = member("Player"), *bandit = member("Bandit"), *rabbit = member("Prey_ForestRodent");
    EXPECT_TRUE(RPGUtils::AreCharactersEnemies(bandit, player));
    EXPECT_TRUE(RPGUtils::AreCharactersEnemies(member("Predator_Wolf"), rabbit));
    EXPECT_TRUE(RPGUtils::AreCharactersEnemies(player, member("Predator_Dragon")));
    EXPECT_FALSE(RPGUtils::AreCharactersEnemies(player, rabbit));
    EXPECT_TRUE(RPGUtils::IsAllowedToDoDamage(player, rabbit));
    EXPECT_FALSE(RPGUtils::IsAllowedToDoDamage(player, member("Companion")));
    EXPECT_FALSE(RPGUtils::IsAllowedToDoDamage(bandit, member("Bandit")));
    EXPECT_FALSE(RPGUtils::IsAllowedToDoDamage(player, nullptr));
}

// The first argument picks the row and the second the column, so the single true entry lets
// neutral hurt player but not the reverse. The bandit lies outside the two-by-two table, both as
// row and as column, and gets false.
TEST_F(RulesTest, ASmallFactionTableIsReadByRowAndAnswersFalseBeyondItsEdge) {
    Assets::AddSource("data/faction_settings",
                      "return FactionSettings { conflictMasks = { { false, true }, { false, false } } }");
    const Character *neutral = &Fighter(""), *player = &Fighter("", "faction = 'Player'"),
                    *bandit = &Fighter("", "faction = 'Bandit'");
    EXPECT_TRUE(RPGUtils::IsAllowedToDoDamage(neutral, player));
    EXPECT_FALSE(RPGUtils::IsAllowedToDoDamage(player, neutral));
    EXPECT_FALSE(RPGUtils::IsAllowedToDoDamage(neutral, bandit));
    EXPECT_FALSE(RPGUtils::IsAllowedToDoDamage(bandit, player));
}

}
}
