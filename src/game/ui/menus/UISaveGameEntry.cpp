/*
 * Shows one save, or the empty slot, as a line of text with a background, and reports clicks on
 * it. Text and background are worked out again when the save changes, the background alone when
 * the selection does. A click does not select the entry by itself; the listener of the event
 * decides that.
 */
#include "game/ui/menus/UISaveGameEntry.h"

#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/saving/SaveGame.h"

namespace Velmorian {

void UISaveGameEntry::Describe(Type<UISaveGameEntry>& type) {
    type.Field("content", &UISaveGameEntry::m_content);
    type.Field("background", &UISaveGameEntry::m_background);
    type.Field("normalSprite", &UISaveGameEntry::m_normalSprite);
    type.Field("altNormalSprite", &UISaveGameEntry::m_altNormalSprite);
    type.Field("selectedSprite", &UISaveGameEntry::m_selectedSprite);
    type.Field("emptySlotText", &UISaveGameEntry::m_emptySlotText);
    type.Field("soundGroup", &UISaveGameEntry::m_soundGroup);
}

void UISaveGameEntry::SetSaveGame(std::shared_ptr<ISaveGame> saveGame) {
    m_saveGame = std::move(saveGame);
    m_content->SetText(
        IsEmpty() ? m_emptySlotText
                  : fmt::format("{0} - {1}", m_saveGame->Title(), m_saveGame->Timestamp().Format(DATE_TIME_FORMAT)));
    // Emptiness may have changed, and the sprite depends on it.
    UpdateBackgroundSprite();
}

void UISaveGameEntry::SetSelected(bool selected) {
    m_isSelected = selected;
    UpdateBackgroundSprite();
}

void UISaveGameEntry::UpdateBackgroundSprite() {
    // Selection wins over emptiness, so a selected empty slot shows the selected sprite.
    m_background->SetOverrideSprite(m_isSelected ? m_selectedSprite : IsEmpty() ? m_altNormalSprite : m_normalSprite);
}

void UISaveGameEntry::OnPointerClick(const Pointer&) {
    if (!CanvasGroup::AllowsInteraction(Owner())) return;
    Audio::Play(m_soundGroup);
    Clicked(*this);
}

}
