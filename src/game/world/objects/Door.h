#pragma once

#include "game/core/items/Interactable.h"
#include "game/core/persistence/ISavableComponent.h"

#include <optional>

namespace Engine {
class Animator;
}

namespace Velmorian {

enum class DoorState { Open, Closed, Opening, Closing };

/// What doors and gates share: they swing by an animator whose clips end in "OnDoorOpened" and "OnDoorClosed", and may
/// need a key once. Only the lock is saved, so a restored door stands closed.
class Door : public Interactable, public ISavableComponent {
public:
    static void Describe(Type<Door>& type);

    DoorState State() const { return m_state; }
    bool IsLocked() const { return m_isLocked.value_or(StartsLocked()); }
    virtual bool DoesPlayerHaveTheKey() const = 0;

    void Interact() override;

    std::shared_ptr<ComponentStorage> Save(SavePass savePass) override;
    void Load(const ComponentStorage& storage) override;

protected:
    bool IsInteractionTarget() const;
    virtual void HidePrompts();

private:
    virtual bool StartsLocked() const = 0;
    /// Called when the player has the key. False when it does not turn after all.
    virtual bool UseKey() = 0;

    bool IsOfferedTo(const PlayerController& player) const override;
    std::string PromptText() const override;

    void Swing(Name trigger, Name soundGroup, DoorState state);
    void Settle(DoorState state);
    void OnDoorOpened() { Settle(DoorState::Open); }
    void OnDoorClosed() { Settle(DoorState::Closed); }

    Ref<Animator> m_animator;
    Name m_openParameter = "Open";
    Name m_closeParameter = "Close";
    Name m_openSoundGroup;
    Name m_closeSoundGroup;

    DoorState m_state = DoorState::Closed;
    /// Unset until a key or a save has had its say, either of which may come before the creation step.
    std::optional<bool> m_isLocked;
};

/// A door that may need a quest item, which it uses up.
class DungeonDoor final : public Door {
public:
    static void Describe(Type<DungeonDoor>& type);

    bool DoesPlayerHaveTheKey() const override;

private:
    bool StartsLocked() const override { return m_requireKey; }
    bool UseKey() override;

    int m_keyID = -1;
    bool m_requireKey = false;
};

/// A gate that opens to a player who owns a key of the world map, and tells the others so.
class WorldMapGate final : public Door {
public:
    static void Describe(Type<WorldMapGate>& type);

    /// False while the cloud store is not available.
    bool DoesPlayerHaveTheKey() const override;

private:
    bool StartsLocked() const override { return true; }
    bool UseKey() override { return true; }
    void HidePrompts() override;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::string m_keyID;
    std::string m_tipMessage;
};

}
