/*
 * Carries out the effects of the buff kinds and adds their amounts to the saved members. Most
 * change the statistics they are given, and Remove undoes Apply with the same amounts. The
 * doubling kinds ignore those statistics and switch a flag on the player object instead, which
 * Remove clears only when no other buff of that kind is left on any class.
 */
#include "game/core/characters/Buffs.h"

#include "engine/storage/Archive.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/items/Inventory.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {
namespace {

// Matches the exact run-time type, so a gold buff does not keep the XP flag up. The address test
// leaves out the buff itself.
bool IsAnotherOfItsKindActive(const PlayerClassManager& classes, const Buff& buff) {
    for (const PlayerClassType type : PLAYER_CLASS_TYPES)
        for (const std::shared_ptr<Buff>& other : classes.GetPlayerClass(type).Buffs())
            if (const Buff& candidate = *other; &candidate != &buff && typeid(candidate) == typeid(buff)) return true;
    return false;
}

}

void AttackPowerBuff::Members(Archive& archive) {
    // Without the base call the save would lose the duration, the progress and the IDs behind the
    // icon.
    Buff::Members(archive);
    archive.Member("m_attackPower", m_amount);
}

void ArmorBuff::Members(Archive& archive) {
    Buff::Members(archive);
    archive.Member("m_armor", m_amount);
}

void SpellPowerBuff::Members(Archive& archive) {
    Buff::Members(archive);
    archive.Member("m_spellPower", m_amount);
}

void MagicResistanceBuff::Members(Archive& archive) {
    Buff::Members(archive);
    archive.Member("m_magicResistance", m_amount);
}

void LifeAndDeathBuff::Members(Archive& archive) {
    Buff::Members(archive);
    // The value is the shared m_amount; each kind just stores it under a name of its own.
    archive.Member("m_lifeOnHit", m_amount);
}

void DamageMultiplierBuff::Apply(CharacterStats& stats) {
    // Adds to the present value, so several buffs sum up: 1 with 0.5 and 0.25 becomes 1.75, not 1
    // × 1.5 × 1.25.
    stats.SetDamageMultiplier(stats.DamageMultiplier() + m_damageMultiplier);
}

void DamageMultiplierBuff::Remove(CharacterStats& stats) {
    stats.SetDamageMultiplier(stats.DamageMultiplier() - m_damageMultiplier);
}

void DamageMultiplierBuff::Members(Archive& archive) {
    Buff::Members(archive);
    archive.Member("m_damageMultiplier", m_damageMultiplier);
}

// Apply passes Add and Remove passes Subtract, so both go through one list of statistics. A
// statistic added here is thereby also taken back.
void PowerBuff::ChangeAll(CharacterStats& stats, void (CharacterStats::*change)(CharacterStatID, int)) const {
    (stats.*change)(CharacterStatID::AttackPower, m_attackPower);
    (stats.*change)(CharacterStatID::SpellPower, m_spellPower);
    (stats.*change)(CharacterStatID::Armor, m_armor);
    (stats.*change)(CharacterStatID::MagicResistance, m_magicResistance);
}

void PowerBuff::Members(Archive& archive) {
    Buff::Members(archive);
    archive.Member("m_attackPower", m_attackPower);
    archive.Member("m_spellPower", m_spellPower);
    archive.Member("m_armor", m_armor);
    archive.Member("m_magicResistance", m_magicResistance);
}

void DoublingBuff::Apply(CharacterStats&) {
    // Setting the flag again on a recalculation changes nothing, unlike adding an amount. Without
    // a player object nothing happens.
    if (GameObject* player = PlayerController::GetGameObject()) SetFlag(*player, true);
}

void DoublingBuff::Remove(CharacterStats&) {
    // With one XP buff on each of two classes, removing the first leaves the flag on; removing the
    // second clears it.
    if (GameObject* player = PlayerController::GetGameObject())
        SetFlag(*player, IsAnotherOfItsKindActive(*player->GetComponent<PlayerClassManager>(), *this));
}

void DoubleXPBuff::SetFlag(GameObject& player, bool on) const {
    player.GetComponent<PlayerCharacter>()->SetDoubleXP(on);
}

void DoubleGoldBuff::SetFlag(GameObject& player, bool on) const {
    player.GetComponent<Inventory>()->SetDoubleGold(on);
}

}
