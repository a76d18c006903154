#pragma once

#include "game/core/characters/Character.h"
#include "game/core/characters/ILeveledCharacter.h"

namespace Velmorian {

class PlayerClass;

/// The player as one fighter. Health, energy, statistics and buffs are those of the current class, and must not be
/// touched before there is one; level and experience are shared by all three.
class PlayerCharacter final : public Character, public ILevelingCharacter {
public:
    static void Describe(Type<PlayerCharacter>& type);

    /// For the class manager.
    void SetPlayerClass(PlayerClass& playerClass);

    const ICharacterStats& Stats() const override;
    Faction GetFaction() const override { return Faction::Player; }
    int MaxDamageReduction() const override;
    int Health() const override;
    int Energy() const override;
    /// While no block is held, every read gives the class its chance of a random block.
    bool IsBlocking() const override;

    using Character::TakeDamage;
    /// A dead class takes no damage.
    void TakeDamage(int amount) override;

    int BuffCount() const override;
    const std::shared_ptr<Buff>& GetBuff(int index) const override;
    void AddBuff(std::shared_ptr<Buff> buff) override;
    void RemoveBuff(const std::shared_ptr<Buff>& buff) override;
    void RemoveBuff(int index) override;

    int Level() const override { return m_level; }
    /// Like SetExperience, a plain write: no event, and no statistics are recalculated.
    void SetLevel(int level) { m_level = level; }
    int MaxLevel() const override { return m_maxLevel; }
    int AttributePointsPerLevel() const override { return m_attributePointsPerLevel; }
    int Experience() const override { return m_experience; }
    void SetExperience(int experience) override { m_experience = experience; }
    int NextLevelExperience() const override;
    int PreviousLevelExperience() const override;
    bool DoubleXP() const { return m_doubleXP; }
    void SetDoubleXP(bool doubleXP) { m_doubleXP = doubleXP; }
    void GainXP(int amount) override;

private:
    void StoreHealth(int health) override;
    void StoreEnergy(int energy) override;
    void HandleClassBuffsChanged() { BuffsChanged(*this); }

    int m_maxLevel = 30;
    int m_attributePointsPerLevel = 3;

    Ref<PlayerClass> m_playerClass;
    int m_level = 1;
    int m_experience = 0;
    bool m_doubleXP = false;
};

}
