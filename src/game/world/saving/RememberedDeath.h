#pragma once

#include "game/Common.h"
#include "game/core/persistence/ISavableComponent.h"

namespace Velmorian {

class Character;

/// Keeps a character that belongs to the scene itself (a boss in its lair, not one a spawner makes) dead once it has
/// been killed, so that a load or a reload of its tile neither raises it again nor pays its experience twice. It sits
/// on an object that outlives the character, as the character's own body is removed once it has dissolved; its object
/// needs a GameObjectSerializer.
class RememberedDeath final : public Component, public ISavableComponent {
public:
    static void Describe(Type<RememberedDeath>& type);

    /// The character has died, or is gone with its body; one that has not woken yet is alive.
    bool IsDead() const;

    std::shared_ptr<ComponentStorage> Save(SavePass savePass) override;
    /// A record of a death removes the character at once.
    void Load(const ComponentStorage& storage) override;

private:
    void OnCreate() override;
    void HandleHealthDepleted(Character& character);

    Ref<GameObject> m_character;  ///< carries a Character
    bool m_isDead = false;
};

}
