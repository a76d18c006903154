#pragma once

#include "game/core/items/Interactable.h"

namespace Velmorian {

class ItemContainer;

/// Shows the ItemContainer beside it in a window of its own: the base of chests and loot bags.
class Searchable : public Interactable {
public:
    static void Describe(Type<Searchable>& type);

    /// Does nothing while it is open.
    void Interact() final;

protected:
    std::string PromptText() const override;

    ItemContainer& Contents() const;
    void OpenWindow();
    /// Lets it be opened again.
    void MarkClosed() { m_isOpen = false; }

private:
    virtual void Open() = 0;
    virtual void Close() = 0;
    void HandleContainerWindowClosed();

    Ref<GameObject> m_containerUIPrefab;
    Name m_openingSoundGroup;
    Name m_closingSoundGroup;

    bool m_isOpen = false;
};

}
