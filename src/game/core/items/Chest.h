#pragma once

#include "game/core/items/Searchable.h"

namespace Engine {
class Animator;
}

namespace Velmorian {

/// A container with a lid. The lid's animator takes the triggers "Open" and "Close"; the window comes with the opening
/// clip's event, and the chest can be opened again only after the closing clip's.
class Chest final : public Searchable {
public:
    static void Describe(Type<Chest>& type);

    void OnChestOpened() { OpenWindow(); }
    void OnChestClosed() { MarkClosed(); }

private:
    void Open() override;
    void Close() override;

    Ref<Animator> m_animator;
};

/// Passes the events of a lid that is an object of its own on to the chest.
class ChestAnimEventHelper final : public Component {
public:
    static void Describe(Type<ChestAnimEventHelper>& type);

private:
    void OnChestOpened();
    void OnChestClosed();

    Ref<Chest> m_chest;
};

}
