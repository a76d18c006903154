/*
 * Writes to the selected slot through a routine that asks about overwriting, asks for a name,
 * checks that saving is allowed, saves, and then rebuilds the list.
 */
#include "game/ui/menus/UISaveGameMenu.h"

#include "game/ui/framework/UIDialogBox.h"
#include "game/ui/menus/UISaveNamePopup.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {

void UISaveGameMenu::Describe(Type<UISaveGameMenu>& type) {
    type.Base<UISaveListMenu>();
    type.Field("saveNamePopup", &UISaveGameMenu::m_saveNamePopup);
    type.Message("SaveGame", &UISaveGameMenu::SaveGame);
}

void UISaveGameMenu::SaveGame() {
    // The empty slot counts as a selection but gives null, which tells the routine to make a new
    // save.
    if (HasSelection()) StartRoutine(SaveAsync(SelectedSaveGame()));
}

// Taken by value, so the save outlives the waits even if the list is rebuilt meanwhile.
Routine UISaveGameMenu::SaveAsync(std::shared_ptr<Velmorian::SaveGame> toOverwrite) {
    if (toOverwrite) {
        const UIDialogBox::Answer answer = m_dialogBox->Open(
            "Are you sure you want to overwrite the selected save game?", UIDialogBox::ButtonLayout::AcceptAndDecline);
        co_await answer;
        if (!answer || !answer->Value()) co_return;
    }
    const auto prompt = m_saveNamePopup->Open(toOverwrite ? std::string_view(toOverwrite->Title()) : "");
    co_await prompt;
    if (!prompt || !prompt->Value()) co_return;

    // The hero may have been taken out of the ground or into a fight while the name was typed.
    const bool allowed = SaveSystemUtils::CanGameBeSaved();
    // When saving is not allowed no write is tried, and the message below says refused and not
    // failed.
    const bool saved = allowed && (toOverwrite ? SaveSystem::SaveGame(toOverwrite, *prompt->Value())
                                               : SaveSystem::SaveGame(*prompt->Value()));
    UpdateEntries();
    if (!saved)
        m_dialogBox->Open(allowed ? SaveSystem::SAVE_FAILED_MESSAGE : SaveSystem::SAVE_REFUSED_MESSAGE,
                          UIDialogBox::ButtonLayout::OK);
}

}
