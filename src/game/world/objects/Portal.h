#pragma once

#include "game/core/items/Interactable.h"

namespace Velmorian {

/// A trigger volume that takes the player to a spawn point of another scene. It can be used once.
class Portal final : public Interactable {
public:
    static void Describe(Type<Portal>& type);

    WiredEvent<> Transition;

    void Interact() override;

private:
    std::string PromptText() const override { return "Use"; }

    std::string m_sceneName;
    std::string m_spawnLocation;
    Name m_soundGroup;
};

}
