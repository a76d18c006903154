#pragma once

#include "game/Common.h"
#include "game/core/characters/CharacterStats.h"
#include "game/core/characters/Faction.h"

namespace Velmorian {

class Buff;

/// A fighter's health, energy, statistics and buffs. It is dead at 0 health.
///
/// Damage, healing and energy changes of 0 or less are ignored. Writes are clamped to the maximum, but a maximum that
/// drops leaves the current value alone until the next write.
class Character : public Component {
public:
    Event<Character&> BuffsChanged;
    Event<Character&> HealthChanged;
    Event<Character&> EnergyChanged;
    /// Raised inside the call that took the last health, after HealthChanged.
    WiredEvent<Character&> HealthDepleted;
    /// The attacker, if any, and the change of health: 0 or negative.
    Event<Character*, int> DamageTaken;

    virtual const ICharacterStats& Stats() const = 0;
    virtual Faction GetFaction() const = 0;
    /// The cap, in percent, of every damage reduction.
    virtual int MaxDamageReduction() const = 0;

    virtual int Health() const = 0;
    void SetHealth(int health);
    virtual int Energy() const = 0;
    void SetEnergy(int energy);

    /// The player's may draw a random number, so two reads can disagree.
    virtual bool IsBlocking() const { return m_isBlocking; }
    void SetIsBlocking(bool blocking) { m_isBlocking = blocking; }

    bool AllowHealthRegen() const { return m_allowHealthRegen; }
    void SetAllowHealthRegen(bool allow) { m_allowHealthRegen = allow; }
    bool AllowEnergyRegen() const { return m_allowEnergyRegen; }
    void SetAllowEnergyRegen(bool allow) { m_allowEnergyRegen = allow; }

    /// Applies the damage, gives a living attacker its life on hit, then raises DamageTaken.
    void TakeDamage(Character* attacker, int amount);
    /// Damage that nobody is credited with; DamageTaken is not raised.
    virtual void TakeDamage(int amount);
    /// Also lifts a dead character above 0.
    void Heal(int amount);
    void ConsumeEnergy(int amount);
    void RestoreEnergy(int amount);
    void Kill();

    virtual int BuffCount() const = 0;
    virtual const std::shared_ptr<Buff>& GetBuff(int index) const = 0;
    /// A buff that is already active, or for removal is not, is ignored.
    virtual void AddBuff(std::shared_ptr<Buff> buff) = 0;
    virtual void RemoveBuff(const std::shared_ptr<Buff>& buff) = 0;
    virtual void RemoveBuff(int index) = 0;

protected:
    /// The values are already within 0 and the maximum.
    virtual void StoreHealth(int health) = 0;
    virtual void StoreEnergy(int energy) = 0;
    virtual void RaiseHealthDepletedEvent() { HealthDepleted(*this); }
    void RaiseDamageTakenDelegate(Character* attacker, int amount) { DamageTaken(attacker, amount); }

private:
    void ChangeHealth(int health);
    void ChangeEnergy(int energy);

    bool m_isBlocking = false;
    bool m_allowHealthRegen = true;
    bool m_allowEnergyRegen = true;
};

}
