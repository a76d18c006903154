#pragma once

#include "game/core/characters/DamageTypes.h"

#include <memory>
#include <optional>
#include <span>

namespace Velmorian {

class Buff;
class Character;
class CharacterAttributes;
class CharacterStats;
struct AttackHitInfo;
struct EquipableItem;

/// What a hit came to, for the combat text. It has already been applied.
struct DamageResult {
    int finalDamage = 0;
    bool isCritical = false;
};

/// The values that a player class starts from, before its level and attributes are added.
struct StartStats {
    int health = 0;
    int energy = 0;
    int criticalChance = 0;
    int criticalDamage = 0;
};

/// Every numeric rule of the game. The arithmetic is single precision in a fixed order and truncates toward zero.
/// The order of random draws is a rule too: physical, magical, critical, then the defender's random block.
class RPGUtils {
public:
    /// Rebuilds `stats` from attributes and level, then the buffs, then the equipment (empty slots are null).
    static void CalculateStats(CharacterStats& stats, const CharacterAttributes& attributes, int level,
                               const StartStats& start, std::span<const std::shared_ptr<Buff>> buffs,
                               std::span<const EquipableItem* const> equipment);

    /// A weapon hit. Like the next three, it applies the damage, which is at least 1 and may kill the defender.
    static DamageResult CalculateStandardDamage(Character& defender, Character& attacker, const AttackHitInfo& hitInfo);

    /// A blockable hit whose base damage is given instead of rolled from the attacker's weapon.
    static DamageResult CalculateStandardDamage(Character& defender, Character& attacker, const AttackHitInfo& hitInfo,
                                                std::optional<AttackType> attackType, int stdDamageOverride,
                                                std::optional<ElementalDamage> element, int elemDamageOverride);

    /// A skill hit: the skill's base damage on top of the weapon's. It is never blocked.
    static DamageResult CalculateSkillDamage(Character& defender, Character& attacker,
                                             std::optional<AttackType> skillType, int stdSkillDamage,
                                             std::optional<ElementalDamage> skillElement, int elemSkillDamage);

    /// One tick of burning or poison; returns the final damage. The effect may have outlived its attacker.
    static int CalculateStatusEffectDamage(Character& defender, Character* attacker, StatusEffect statusEffect,
                                           int damage);

    /// The character's damage of one kind, scaled by its power. Physical and magical damage are rolled afresh.
    static int FORMULA_PhysicalDamage(const Character& character);
    static int FORMULA_MagicalDamage(const Character& character);
    static int FORMULA_ElementalDamage(const Character& character, ElementalDamage element);

    /// A given base damage, scaled by the character's power.
    static int FORMULA_PhysicalDamage(const Character& character, int damageOverride);
    static int FORMULA_MagicalDamage(const Character& character, int damageOverride);
    static int FORMULA_ElementalDamage(const Character& character, int damageOverride);

    /// Each point of power adds a tenth of the base damage.
    static int FORMULA_PhysicalDamage(int attackPower, int damage);
    static int FORMULA_MagicalDamage(int spellPower, int damage);
    static int FORMULA_ElementalDamage(int spellPower, int damage);

    /// Reductions are percentages, from 1 to the defender's cap.
    static int FORMULA_PhysicalReduction(const Character& character);
    static int FORMULA_MagicalReduction(const Character& character);
    static int FORMULA_ElementalReduction(const Character& character, ElementalDamage element);
    static int FORMULA_StatusEffectReduction(const Character& defender, StatusEffect effect);
    static int FORMULA_PhysicalReduction(int resistance, int maxDamageReduction);
    static int FORMULA_MagicalReduction(int resistance, int maxDamageReduction);

    /// The total experience at which `level` is reached.
    static int FORMULA_LevelUpExperience(int level);

    /// The faction table's word on `a` towards `b`. False when either of them, or the table, is missing.
    static bool AreCharactersEnemies(const Character* a, const Character* b);
    static bool AreCharactersAllies(const Character* a, const Character* b);
    static bool AreCharactersNeutral(const Character* a, const Character* b);

    /// Enemies and neutrals can be hurt.
    static bool IsAllowedToDoDamage(const Character* attacker, const Character* defender);
};

}
