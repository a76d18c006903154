#include "game/core/characters/Character.h"

#include "game/core/utility/Arithmetic.h"

namespace Velmorian {

void Character::SetHealth(int health) {
    health = Clamp(health, 0, Stats().MaxHealth());
    if (health != Health()) ChangeHealth(health);
}

void Character::SetEnergy(int energy) {
    energy = Clamp(energy, 0, Stats().MaxEnergy());
    if (energy != Energy()) ChangeEnergy(energy);
}

void Character::TakeDamage(Character* attacker, int amount) {
    const int before = Health();
    TakeDamage(amount);
    // An arrow in flight or a burn can outlive its attacker, who must stay dead.
    if (attacker && attacker->Health() > 0) attacker->Heal(attacker->Stats().LifeOnHit());
    // After a fatal blow to the player, Health() is already that of the next class.
    RaiseDamageTakenDelegate(attacker, amount >= before ? -before : Health() - before);
}

void Character::TakeDamage(int amount) {
    if (amount > 0) ChangeHealth(Health() - amount);
}

void Character::Heal(int amount) {
    if (amount > 0) ChangeHealth(SaturatingAdd(Health(), amount));
}

void Character::ConsumeEnergy(int amount) {
    if (amount > 0) ChangeEnergy(Energy() - amount);
}

void Character::RestoreEnergy(int amount) {
    if (amount > 0) ChangeEnergy(SaturatingAdd(Energy(), amount));
}

void Character::Kill() {
    // Health stands above the maximum for a while after gear that raised it is taken off.
    TakeDamage(std::max(Stats().MaxHealth(), Health()));
}

void Character::ChangeHealth(int health) {
    health = Clamp(health, 0, Stats().MaxHealth());
    StoreHealth(health);
    HealthChanged(*this);
    if (health == 0) RaiseHealthDepletedEvent();
}

void Character::ChangeEnergy(int energy) {
    StoreEnergy(Clamp(energy, 0, Stats().MaxEnergy()));
    EnergyChanged(*this);
}

}
