/*
 * Ties the plain bonus fields of an equipable item to the statistics they raise, and registers the
 * item's fields by name with the type system. One table serves both ends: Describe walks Bonuses
 * to register those fields, and a caller can walk the same table to read an item's amounts through
 * its member pointers. The two predicates sort the item's type into groups, and IsWeapon builds on
 * the ranged one.
 */
#include "game/core/items/EquipableItem.h"

#include "engine/render/Sprite.h"

namespace Velmorian {

std::span<const EquipableItem::Bonus> EquipableItem::Bonuses() {
    using enum CharacterStatID;
    using Item = EquipableItem;
    // A new bonus field needs a row here, which registers it and links it to a statistic in one
    // go. With `armor` at 5, `item.*bonus.amount` on the Armor row gives 5. The table is static,
    // so the returned span stays valid after the call.
    static constexpr Bonus BONUSES[] = {
        {"fireDamage", &Item::fireDamage, FireDamage},
        {"iceDamage", &Item::iceDamage, IceDamage},
        {"earthDamage", &Item::earthDamage, EarthDamage},
        {"lightningDamage", &Item::lightningDamage, LightningDamage},
        {"fireResistance", &Item::fireResistance, FireResistance},
        {"iceResistance", &Item::iceResistance, IceResistance},
        {"earthResistance", &Item::earthResistance, EarthResistance},
        {"lightningResistance", &Item::lightningResistance, LightningResistance},
        {"stunResistance", &Item::stunResistance, StunResistance},
        {"staggerResistance", &Item::staggerResistance, StaggerResistance},
        {"poisonResistance", &Item::poisonResistance, PoisonResistance},
        {"attackPower", &Item::attackPower, AttackPower},
        {"attackSpeed", &Item::attackSpeed, AttackSpeed},
        {"spellPower", &Item::spellPower, SpellPower},
        {"armor", &Item::armor, Armor},
        {"magicResistance", &Item::magicResistance, MagicResistance},
        {"healthRegeneration", &Item::healthRegeneration, HealthRegenRate},
        {"energyRegeneration", &Item::energyRegeneration, EnergyRegenRate},
        {"lifeOnHit", &Item::lifeOnHit, LifeOnHit},
        {"healthBonus", &Item::healthBonus, MaxHealth},
        {"energyBonus", &Item::energyBonus, MaxEnergy},
        {"criticalDamage", &Item::criticalDamage, CriticalDamage},
        {"criticalChance", &Item::criticalChance, CriticalChance},
        {"staggerChance", &Item::staggerChance, StaggerChance},
    };
    return BONUSES;
}

void EquipableItem::Describe(Type<EquipableItem>& type) {
    DescribeCommon(type);
    for (const Bonus& bonus : Bonuses()) type.Field(bonus.field, bonus.amount);
    type.Field("type", &EquipableItem::type);
    type.Field("tier", &EquipableItem::tier);
    // These three are registered by hand because they are not simply added to a statistic, so they
    // have no row in Bonuses.
    type.Field("physicalDamage", &EquipableItem::physicalDamage);
    type.Field("magicalDamage", &EquipableItem::magicalDamage);
    type.Field("blockReduction", &EquipableItem::blockReduction);
    type.Field("maleAvatarSlotPath", &EquipableItem::maleAvatarSlotPath);
    type.Field("femaleAvatarSlotPath", &EquipableItem::femaleAvatarSlotPath);
    type.Field("dualWield", &EquipableItem::dualWield);
    type.Field("twoHanded", &EquipableItem::twoHanded);
    type.Field("isPassive", &EquipableItem::isPassive);
    type.Field("weaponModelPath", &EquipableItem::weaponModelPath);
    type.Field("projectilePrefabPath", &EquipableItem::projectilePrefabPath);
    type.Field("aimTransform", &EquipableItem::aimTransform);
    type.Field("aimAxis", &EquipableItem::aimAxis);
    type.Field("primaryHolsterSocket", &EquipableItem::primaryHolsterSocket);
    type.Field("primaryHandSocket", &EquipableItem::primaryHandSocket);
    type.Field("secondaryHolsterSocket", &EquipableItem::secondaryHolsterSocket);
    type.Field("secondaryHandSocket", &EquipableItem::secondaryHandSocket);
}

bool EquipableItem::IsRangedWeapon() const {
    using enum EquipableType;
    // Sword is left to IsMeleeWeapon. Shield and Quiver are in neither group, so IsWeapon is false
    // for them.
    return type == Bow || type == Staff || type == SpellBook || type == Rifle;
}

bool EquipableItem::IsArmor() const {
    using enum EquipableType;
    // Shield, Neckless and Ring do not count as armour, although they are worn too.
    return type == Torso || type == Helmet || type == Trousers || type == Boots || type == Gloves || type == Shoulders;
}

}
