/*
 * Keeps a skill's rank, cooldown and live instance, and decides whether a cast may start. Use asks
 * CanUse, fetches the instance, wakes it, and then sets the cooldown and takes the energy. The
 * instance is a clone of the current rank's template that is kept between casts, so its holders
 * need not be made anew each time. Update has to run every frame for the cooldown to fall.
 */
#include "game/combat/skills/Skill.h"

#include "engine/render/Sprite.h"
#include "game/combat/skills/SkillInstance.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClass.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/time/TimeManager.h"
#include "game/core/utility/EnumExtensions.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

namespace {

/// Every kind that the class's equipment counts as.
WeaponType KindsOf(const EquipableItem& weapon, bool hasShield) {
    switch (weapon.type) {
    case EquipableType::Bow: return WeaponType::Bow;
    case EquipableType::Rifle: return WeaponType::Rifle;
    case EquipableType::SpellBook: return WeaponType::SpellBook;
    case EquipableType::Staff: return WeaponType::Staff;
    case EquipableType::Sword: break;
    default: return {};
    }
    WeaponType kinds{};
    if (weapon.twoHanded) kinds = EnumExtensions::Add(kinds, WeaponType::TwoHandedSword);
    if (weapon.dualWield) kinds = EnumExtensions::Add(kinds, WeaponType::DualWieldSword);
    // A two-handed or dual-wield sword does not count as a plain Sword, and a shield beside it is
    // ignored. Any other sword with a shield counts as both Sword and Shield.
    if (kinds != WeaponType{}) return kinds;
    return hasShield ? EnumExtensions::Add(WeaponType::Sword, WeaponType::Shield) : WeaponType::Sword;
}

}

void Skill::Rank::Describe(Type<Rank>& type) {
    type.Field("template", &Rank::m_template);
    type.Field("stats", &Rank::m_stats);
    type.Field("cooldown", &Rank::m_cooldown);
    type.Field("price", &Rank::m_price);
    type.Field("energyCost", &Rank::m_energyCost);
    type.Field("requiredLevel", &Rank::m_requiredLevel);
}

void Skill::Describe(Type<Skill>& type) {
    type.Field("name", &Skill::m_name);
    type.Field("id", &Skill::m_id);
    type.Field("playerClass", &Skill::m_playerClass);
    type.Field("skillWindowIcon", &Skill::m_skillWindowIcon);
    type.Field("screenSlotIcon", &Skill::m_screenSlotIcon);
    type.Field("animationID", &Skill::m_animationID);
    type.Field("startUnlocked", &Skill::m_startUnlocked);
    type.Field("onlyInCombat", &Skill::m_onlyInCombat);
    type.Field("requiredWeapon", &Skill::m_requiredWeapon);
    type.Field("ranks", &Skill::m_ranks);
}

const Skill::Rank* Skill::GetRank(int index) const {
    // The range test also serves LOCKED and NextRank: a locked skill asks for -1 + 1 = 0, its
    // first rank, and one at the last of three ranks asks for 3 and gets null.
    return index >= 0 && index < NumberOfRanks() ? &m_ranks[index] : nullptr;
}

bool Skill::CanUnlockNextRank(const PlayerCharacter& playerCharacter) const {
    return NextRank() && playerCharacter.Level() >= NextRankLevel();
}

void Skill::UnlockNextRank(const PlayerCharacter& playerCharacter) {
    // The live instance is left as it is; GetInstance notices the new rank at its next call.
    if (CanUnlockNextRank(playerCharacter)) ++m_currentRankIndex;
}

float Skill::CooldownProgress() const {
    const Rank* rank = CurrentRank();
    // With 3 seconds left of 12 this gives 0.25. The clamp matters because Initialize stores any
    // cooldown it is given, even one longer than the rank's.
    return rank && rank->Cooldown() > 0.0f ? Clamp01(m_cooldown / rank->Cooldown()) : 0.0f;
}

void Skill::Update() {
    // In this order, so that a NaN from a damaged save comes out as 0.
    m_cooldown = std::max(0.0f, m_cooldown - TimeManager::DeltaTime());
}

void Skill::Initialize(int rank, float cooldown) {
    DestroyInstance();
    m_cooldown = cooldown;
    m_currentRankIndex = GetRank(rank) ? rank : LOCKED;
}

bool Skill::HasEnoughEnergy(const PlayerCharacter& playerCharacter) const {
    return !CurrentRank() || playerCharacter.Energy() >= CurrentRank()->EnergyCost();
}

bool Skill::HasRightWeapon(const PlayerClass& playerClass) const {
    return !CurrentRank() || IsWeaponOfRequiredType(playerClass);
}

bool Skill::IsWeaponOfRequiredType(const PlayerClass& playerClass) const {
    if (m_requiredWeapon == WeaponType{}) return true;
    // The weapon is tested first, so a shield without a weapon meets no requirement.
    return playerClass.weapon && (int(m_requiredWeapon) & int(KindsOf(*playerClass.weapon, playerClass.shield))) != 0;
}

bool Skill::CanUse(const PlayerCharacter& playerCharacter) const {
    const PlayerController* player = PlayerController::GetInstance();
    if (!CurrentRank() || !player || !player->CurrentClass()) return false;
    // A running cast blocks the next one only if it cannot be aborted; otherwise GetInstance
    // aborts it.
    return m_cooldown <= 0.0f && HasEnoughEnergy(playerCharacter) && (!m_onlyInCombat || player->IsInCombatStance()) &&
           IsWeaponOfRequiredType(*player->CurrentClass()) && !IsBusy();
}

SkillInstance* Skill::Use(PlayerCharacter& playerCharacter) {
    // GetInstance can still give null, for a rank without a template, and then neither cooldown
    // nor energy is spent.
    SkillInstance* instance = CanUse(playerCharacter) ? GetInstance() : nullptr;
    if (!instance) return nullptr;
    instance->OnAwake(*this);
    m_cooldown = CurrentRank()->Cooldown();
    playerCharacter.ConsumeEnergy(CurrentRank()->EnergyCost());
    return instance;
}

SkillInstance* Skill::GetInstance() {
    const SkillInstance* original = CurrentRank() ? CurrentRank()->Template() : nullptr;
    if (!original) return nullptr;
    // An instance of the template's own class is reused. It is aborted first, so that no cast is
    // running when the new rank's fields are copied over it.
    if (m_instance && &m_instance->GetType() == &original->GetType()) {
        m_instance->Abort();
        if (m_instance->Rank() != m_currentRankIndex) original->CopyTo(*m_instance);
    } else {
        DestroyInstance();
        m_instance = original->Clone();
        // Called on a fresh clone only, which is why a change of rank within the same class keeps
        // the holders.
        m_instance->OnCreate();
    }
    return m_instance;
}

void Skill::DestroyInstance() {
    // The member is emptied first, so nothing that runs during Abort can reach the dying instance
    // through the skill.
    SkillInstance* instance = std::exchange(m_instance, nullptr);
    if (!instance) return;
    instance->Abort();
    Destroy(instance);
}

bool Skill::IsBusy() const {
    return m_instance && m_instance->IsActive() && !m_instance->CanBeAborted();
}

}
