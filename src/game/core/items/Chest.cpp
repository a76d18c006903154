/*
 * Runs a chest through its animations: Open and Close only set a trigger, and the clip events call
 * back to open the window or mark the chest closed.
 */
#include "game/core/items/Chest.h"

#include "engine/animation/Animator.h"

namespace Velmorian {

void Chest::Describe(Type<Chest>& type) {
    type.Base<Searchable>();
    type.Field("animator", &Chest::m_animator);
    type.Message("OnChestOpened", &Chest::OnChestOpened);
    type.Message("OnChestClosed", &Chest::OnChestClosed);
}

void Chest::Open() {
    m_animator->SetTrigger("Open");
}

void Chest::Close() {
    RefreshPromptText();
    m_animator->SetTrigger("Close");
}

void ChestAnimEventHelper::Describe(Type<ChestAnimEventHelper>& type) {
    type.Field("chest", &ChestAnimEventHelper::m_chest);
    type.Message("OnChestOpened", &ChestAnimEventHelper::OnChestOpened);
    type.Message("OnChestClosed", &ChestAnimEventHelper::OnChestClosed);
}

// The lid's animator sends its events to its own object, so this passes them on. Without an
// assigned chest the event is dropped.
void ChestAnimEventHelper::OnChestOpened() {
    if (m_chest) m_chest->OnChestOpened();
}

void ChestAnimEventHelper::OnChestClosed() {
    if (m_chest) m_chest->OnChestClosed();
}

}
