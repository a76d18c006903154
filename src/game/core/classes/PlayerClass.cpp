/*
 * Holds one class's stats, health, energy, buffs and equipment slots, and raises an event when
 * health, energy or buffs change. Initialize copies the starting attributes, computes the stats
 * from them and only then fills health and energy, because both setters clamp to the maximum in
 * those stats. Slot access goes through two lookups that turn a slot type into a pointer to the
 * matching member, where null marks a slot of the other family. Writing a slot or an attribute
 * recomputes nothing, so CalculateStats has to follow.
 */
#include "game/core/classes/PlayerClass.h"

#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "game/core/avatars/AvatarAssets.h"
#include "game/core/avatars/AvatarPrefabSettings.h"
#include "game/core/avatars/PlayerCustomization.h"
#include "game/core/characters/ILeveledCharacter.h"
#include "game/core/characters/RPGUtils.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

using Slot = PlayerEquipSlotType;

// PrimaryUsable, SecondaryUsable and Mount fall to the default and give null. An equipable slot
// without a case here reads as none and refuses writes.
const EquipableItem* PlayerClass::*EquipableField(Slot slot) {
    switch (slot) {
    case Slot::Weapon: return &PlayerClass::weapon;
    case Slot::QuickSwapWeapon: return &PlayerClass::quickSwapWeapon;
    case Slot::Torso: return &PlayerClass::torso;
    case Slot::Helmet: return &PlayerClass::helmet;
    case Slot::Trousers: return &PlayerClass::trousers;
    case Slot::Boots: return &PlayerClass::boots;
    case Slot::Gloves: return &PlayerClass::gloves;
    case Slot::Shoulders: return &PlayerClass::shoulders;
    case Slot::Shield: return &PlayerClass::shield;
    case Slot::Quiver: return &PlayerClass::quiver;
    case Slot::Neckless: return &PlayerClass::necklace;
    case Slot::Ring: return &PlayerClass::ring;
    default: return nullptr;
    }
}

const UsableItem* PlayerClass::*UsableField(Slot slot) {
    switch (slot) {
    case Slot::PrimaryUsable: return &PlayerClass::primaryUsable;
    case Slot::SecondaryUsable: return &PlayerClass::secondaryUsable;
    case Slot::Mount: return &PlayerClass::mount;
    default: return nullptr;
    }
}

// Item is deduced from the field alone, since type_identity_t keeps the last parameter out of
// deduction; this lets callers pass a plain nullptr to empty a slot. Without a field nothing is
// written and the result is false.
template <class Item>
bool Store(PlayerClass& playerClass, const Item* PlayerClass::*field, std::type_identity_t<const Item*> item) {
    if (field) playerClass.*field = item;
    return field != nullptr;
}

}

// Lists the configured values, not the running state: health, energy, buffs and current attributes
// are set up by Initialize.
void PlayerClass::Describe(Engine::Type<PlayerClass>& type) {
    type.Field("type", &PlayerClass::m_type);
    type.Field("gender", &PlayerClass::m_gender);
    type.Field("icon", &PlayerClass::m_icon);
    type.Field("malePrefab", &PlayerClass::m_malePrefab);
    type.Field("femalePrefab", &PlayerClass::m_femalePrefab);
    type.Field("maleTemplate", &PlayerClass::m_maleTemplate);
    type.Field("femaleTemplate", &PlayerClass::m_femaleTemplate);
    type.Field("defaultAnimatorController", &PlayerClass::m_defaultAnimatorController);
    type.Field("startHealth", &PlayerClass::m_startHealth);
    type.Field("startEnergy", &PlayerClass::m_startEnergy);
    type.Field("startCriticalDamage", &PlayerClass::m_startCriticalDamage);
    type.Field("startCriticalChance", &PlayerClass::m_startCriticalChance);
    type.Field("maxDamageReduction", &PlayerClass::m_maxDamageReduction);
    type.Field("chanceForRandomBlock", &PlayerClass::m_chanceForRandomBlock);
    type.Field("startAttributes", &PlayerClass::m_startAttributes);
}

void PlayerClass::Initialize(const ILeveledCharacter& character) {
    m_attributes = m_startAttributes;
    // Emptied before the stats are computed, so that no old buff counts towards them. This goes
    // straight to the list and raises no BuffsChanged.
    m_buffs.Clear();
    m_attributePoints = 0;
    CalculateStats(character);
    SetHealth(m_stats.MaxHealth());
    SetEnergy(m_stats.MaxEnergy());
    LoadCustomizaton();
}

void PlayerClass::LoadCustomizaton() {
    const SaveState* session = SaveSystem::Session();
    if (const CustomizationSaveData* record = session ? session->GetCustomization(m_type) : nullptr) {
        m_gender = record->gender;
        customization = std::make_shared<PlayerCustomization>(*record);
    } else {
        // Template() chooses by m_gender, which keeps its present value when there is no session
        // or no record for this class.
        customization = std::make_shared<PlayerCustomization>(Template());
    }
}

void PlayerClass::CalculateStats(const ILeveledCharacter& character) {
    // Filled by position, so the order must follow StartStats: critical chance comes before
    // critical damage, the reverse of the members in this class.
    const StartStats start{m_startHealth, m_startEnergy, m_startCriticalChance, m_startCriticalDamage};
    const std::array equipment{weapon,    torso,  trousers, gloves,   boots, helmet,
                               shoulders, shield, quiver,   necklace, ring};
    RPGUtils::CalculateStats(m_stats, m_attributes, character.Level(), start, m_buffs.Items(), equipment);
}

// With a maximum of 100, a write of 130 stores 100 and a write of -5 stores 0, which IsDead counts
// as dead. The event comes after the store, so listeners read the new value.
void PlayerClass::SetHealth(int health) {
    if (health == m_health) return;
    m_health = Clamp(health, 0, m_stats.MaxHealth());
    HealthChanged(*this);
}

void PlayerClass::SetEnergy(int energy) {
    if (energy == m_energy) return;
    m_energy = Clamp(energy, 0, m_stats.MaxEnergy());
    EnergyChanged(*this);
}

// A maximum of 200 gives 50 health. A living class is left as it is, and energy is not restored.
void PlayerClass::Revive() {
    constexpr float REVIVED_SHARE = 0.25f;
    if (IsDead()) SetHealth(ToInt(float(m_stats.MaxHealth()) * REVIVED_SHARE));
}

void PlayerClass::AddBuff(std::shared_ptr<Buff> buff) {
    if (m_buffs.Add(std::move(buff))) BuffsChanged(*this);
}

void PlayerClass::RemoveBuff(const std::shared_ptr<Buff>& buff) {
    if (m_buffs.Remove(buff)) BuffsChanged(*this);
}

void PlayerClass::RemoveBuff(int index) {
    if (m_buffs.RemoveAt(index)) BuffsChanged(*this);
}

// Raises the event even if the list was already empty, unlike the other buff methods, which raise
// it only when the list reports a change.
void PlayerClass::ClearBuffs() {
    m_buffs.Clear();
    BuffsChanged(*this);
}

void PlayerClass::UpdateBuffs() {
    if (m_buffs.Update()) BuffsChanged(*this);
}

// None can mean an empty slot or a slot for usable items; TakesEquipable tells the two apart.
const EquipableItem* PlayerClass::GetEquippedItem(Slot slot) const {
    const auto field = EquipableField(slot);
    return field ? this->*field : nullptr;
}

const UsableItem* PlayerClass::GetEquippedUsableItem(Slot slot) const {
    const auto field = UsableField(slot);
    return field ? this->*field : nullptr;
}

// Keeps only the item's address, so the item must outlive its stay in the slot.
bool PlayerClass::SetEquippedItem(const EquipableItem& item, Slot slot) {
    return Store(*this, EquipableField(slot), &item);
}

bool PlayerClass::SetEquippedUsableItem(const UsableItem& item, Slot slot) {
    return Store(*this, UsableField(slot), &item);
}

void PlayerClass::ClearEquippedItem(Slot slot) {
    Store(*this, EquipableField(slot), nullptr);
}

void PlayerClass::ClearEquippedUsableItem(Slot slot) {
    Store(*this, UsableField(slot), nullptr);
}

bool PlayerClass::TakesEquipable(Slot slot) {
    return EquipableField(slot) != nullptr;
}

GameObject* PlayerClass::FindWeaponSocket(std::string_view name) const {
    return AvatarPrefabSettings::FindByName(weaponSockets, name);
}

GameObject* PlayerClass::FindAimTransform(std::string_view name) const {
    return AvatarPrefabSettings::FindByName(aimTransforms, name);
}

}
