/*
 * Interact sets the open flag, then hands over to the derived Open. OpenWindow ties the
 * neighbouring container to a new screen, whose Closed event comes back through
 * HandleContainerWindowClosed to the derived Close. Until a derived class calls MarkClosed,
 * further interactions are ignored.
 */
#include "game/core/items/Searchable.h"

#include "engine/audio/Audio.h"
#include "game/core/items/ItemContainer.h"
#include "game/ui/screens/UIItemContainerScreen.h"

namespace Velmorian {

void Searchable::Describe(Type<Searchable>& type) {
    type.Field("containerUIPrefab", &Searchable::m_containerUIPrefab);
    type.Field("openingSoundGroup", &Searchable::m_openingSoundGroup);
    type.Field("closingSoundGroup", &Searchable::m_closingSoundGroup);
}

ItemContainer& Searchable::Contents() const {
    return *Ref(GetComponent<ItemContainer>());
}

std::string Searchable::PromptText() const {
    return Contents().IsEmpty() ? "Search(Empty)" : "Search";
}

void Searchable::Interact() {
    // The exchange sets the flag before Open runs, so an Interact from inside Open returns here.
    if (std::exchange(m_isOpen, true)) return;
    Open();
    Audio::Play(m_openingSoundGroup);
}

void Searchable::OpenWindow() {
    const Ref window = Instantiate(*m_containerUIPrefab).GetComponentInChildren<UIItemContainerScreen>();
    window->SetItemContainer(&Contents());
    window->Closed.Add(this, &Searchable::HandleContainerWindowClosed);
}

void Searchable::HandleContainerWindowClosed() {
    Audio::Play(m_closingSoundGroup);
    Close();
}

}
