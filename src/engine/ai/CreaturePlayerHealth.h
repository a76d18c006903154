#pragma once

#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Type.h"

namespace Engine {

/// The player's health as creatures see it: every hit that a creature lands on the player comes through here. It keeps
/// a count of its own, which the game fills from the player's character, and says when it has run out.
class CreaturePlayerHealth final : public Component {
public:
    static void Describe(Type<CreaturePlayerHealth>& type);

    /// After the count has dropped, with the amount.
    Event<int> Damaged;
    /// Once the count reaches 0.
    Event<> Died;

    int Health() const { return m_health; }
    void SetHealth(int health) { m_health = health; }
    void TakeDamage(int amount);

private:
    int m_health = 100;
};

}
