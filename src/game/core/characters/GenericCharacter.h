#pragma once

#include "game/core/characters/BuffList.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/ILeveledCharacter.h"

namespace Velmorian {

/// Every fighter but the player. Its statistics are authored, and only buffs change them.
/// Hit again at 0 health, it raises HealthDepleted again; the combat rules leave the dead alone.
class GenericCharacter final : public Character, public ILeveledCharacter {
public:
    static void Describe(Type<GenericCharacter>& type);

    int Level() const override { return m_level; }
    const ICharacterStats& Stats() const override { return m_stats; }
    Faction GetFaction() const override { return m_faction; }
    int MaxDamageReduction() const override { return m_maxDamageReduction; }
    int Health() const override { return m_health; }
    int Energy() const override { return m_energy; }

    int BuffCount() const override { return m_buffs.Count(); }
    const std::shared_ptr<Buff>& GetBuff(int index) const override { return m_buffs.At(index); }
    void AddBuff(std::shared_ptr<Buff> buff) override;
    void RemoveBuff(const std::shared_ptr<Buff>& buff) override;
    void RemoveBuff(int index) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void StoreHealth(int health) override { m_health = health; }
    void StoreEnergy(int energy) override { m_energy = energy; }
    void RaiseHealthDepletedEvent() override;

    int m_level = 1;
    int m_maxDamageReduction = 80;
    Faction m_faction = Faction::Neutral;
    CharacterStats m_stats;

    BuffList m_buffs{m_stats};
    int m_health = 0;
    int m_energy = 0;
};

}
