/*
 * Presents the current player class as a character: health, energy, statistics and buffs are
 * forwarded to it, while level and experience are kept here and survive a change of class. GainXP
 * is the path by which experience turns into levels.
 */
#include "game/core/characters/PlayerCharacter.h"

#include "game/core/characters/RPGUtils.h"
#include "game/core/classes/PlayerClass.h"
#include "game/core/utility/Arithmetic.h"
#include "game/ui/hud/UIInterface.h"

namespace Velmorian {

void PlayerCharacter::Describe(Type<PlayerCharacter>& type) {
    type.Field("maxLevel", &PlayerCharacter::m_maxLevel);
    type.Field("attributePointsPerLevel", &PlayerCharacter::m_attributePointsPerLevel);
}

void PlayerCharacter::SetPlayerClass(PlayerClass& playerClass) {
    // Without this the previous class would still raise this character's event when its buffs
    // change.
    if (m_playerClass) m_playerClass->BuffsChanged.RemoveAll(this);
    m_playerClass = playerClass;
    playerClass.BuffsChanged.Add(this, &PlayerCharacter::HandleClassBuffsChanged);
    // The visible buffs are now those of another class, so listeners are told although no buff was
    // added or removed.
    BuffsChanged(*this);
}

const ICharacterStats& PlayerCharacter::Stats() const {
    return m_playerClass->Stats();
}

int PlayerCharacter::MaxDamageReduction() const {
    return m_playerClass->MaxDamageReduction();
}

int PlayerCharacter::Health() const {
    return m_playerClass->Health();
}

int PlayerCharacter::Energy() const {
    return m_playerClass->Energy();
}

void PlayerCharacter::StoreHealth(int health) {
    m_playerClass->SetHealth(health);
}

void PlayerCharacter::StoreEnergy(int energy) {
    m_playerClass->SetEnergy(energy);
}

bool PlayerCharacter::IsBlocking() const {
    // A held block is answered without a draw. With a chance of 25, a draw below 25 blocks, and a
    // caller that needs one verdict must keep the result.
    return Character::IsBlocking() || Random::Range(0, 100) < m_playerClass->ChanceForRandomBlock();
}

void PlayerCharacter::TakeDamage(int amount) {
    if (!m_playerClass->IsDead()) Character::TakeDamage(amount);
}

int PlayerCharacter::BuffCount() const {
    return m_playerClass->BuffCount();
}

const std::shared_ptr<Buff>& PlayerCharacter::GetBuff(int index) const {
    return m_playerClass->GetBuff(index);
}

void PlayerCharacter::AddBuff(std::shared_ptr<Buff> buff) {
    m_playerClass->AddBuff(std::move(buff));
}

void PlayerCharacter::RemoveBuff(const std::shared_ptr<Buff>& buff) {
    m_playerClass->RemoveBuff(buff);
}

void PlayerCharacter::RemoveBuff(int index) {
    m_playerClass->RemoveBuff(index);
}

int PlayerCharacter::NextLevelExperience() const {
    return RPGUtils::FORMULA_LevelUpExperience(SaturatingAdd(m_level, 1));
}

int PlayerCharacter::PreviousLevelExperience() const {
    return RPGUtils::FORMULA_LevelUpExperience(m_level);
}

void PlayerCharacter::GainXP(int amount) {
    if (amount <= 0 || m_level >= m_maxLevel) return;
    if (m_doubleXP) amount = SaturatingAdd(amount, amount);

    const int total = SaturatingAdd(m_experience, amount);
    // Experience is a running total, not reduced by a level: from level 1, a total of 950 passes
    // 304 and 920 and ends at level 3, with two events.
    while (total >= NextLevelExperience()) {
        ++m_level;
        // Listeners see the new level but still the old experience.
        LeveledUp(*this);
        if (m_level >= m_maxLevel) {
            m_experience = 0;
            return;
        }
    }
    m_experience = total;
    XPChanged(*this);
    if (UIInterface* hud = UIInterface::Instance()) hud->PushNotification("+{0} XP", amount);
}

}
