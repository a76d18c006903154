/*
 * Builds and tends a list of saves from pooled entries. Entering fills it, leaving empties it, and
 * deleting a save rebuilds it. Every change of selection goes through Select, which keeps the
 * highlight, the buttons and the details in step. The derived menu decides through IsForSaving
 * what is listed, and supplies the confirming action.
 */
#include "game/ui/menus/UISaveListMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/world/saving/SaveGameManager.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

std::string TimePlayedText(float timePlayed) {
    // Negative times count as zero. 3725 seconds read 1:2:5, without leading zeros.
    const int seconds = std::max(ToInt(timePlayed), 0);
    return fmt::format("Time Played: {0}:{1}:{2}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}

void UISaveListMenu::Describe(Type<UISaveListMenu>& type) {
    type.Base<UISubMenu>();
    type.Field("dialogBox", &UISaveListMenu::m_dialogBox);
    type.Field("entryScrollView", &UISaveListMenu::m_entryScrollView);
    type.Field("confirmButton", &UISaveListMenu::m_confirmButton);
    type.Field("deleteButton", &UISaveListMenu::m_deleteButton);
    type.Field("saveSnapshotImage", &UISaveListMenu::m_saveSnapshotImage);
    type.Field("timePlayedLabel", &UISaveListMenu::m_timePlayedLabel);
    type.Field("saveEntryTemplate", &UISaveListMenu::m_saveEntryTemplate);
    type.Field("saveEntryRoot", &UISaveListMenu::m_saveEntryRoot);
    type.Field("emptyHint", &UISaveListMenu::m_emptyHint);
    type.Message("DeleteSaveGame", &UISaveListMenu::DeleteSaveGame);
}

void UISaveListMenu::OnEnter() {
    UISubMenu::OnEnter();
    // Made on the first entry and kept. ClearEntries uses it unchecked, so it must exist before
    // UpdateEntries runs.
    if (!m_saveGameEntryPool) m_saveGameEntryPool = std::make_unique<Pool<UISaveGameEntry>>(m_saveEntryTemplate);
    UpdateEntries();
}

void UISaveListMenu::OnExit() {
    UISubMenu::OnExit();
    ClearEntries();
}

void UISaveListMenu::UpdateEntries() {
    ClearEntries();
    // Added first, so the empty slot heads the list.
    if (IsForSaving()) AddEntry(nullptr);
    SaveGameManager& saves = *SaveSystem::GetSaveGameManager();
    // Done before the loop, so that vanished saves get no entry and the order is settled when the
    // indices are used.
    saves.ForgetVanishedSaveGames();
    saves.SortSaveGamesByDate();
    bool listed = IsForSaving();
    for (int i = 0; i < saves.SaveGameCount(); ++i)
        if (!IsForSaving() || saves.GetSaveGame(i)->Type() == SaveGameType::ManualSave) {
            AddEntry(saves.GetSaveGame(i));
            listed = true;
        }
    if (m_emptyHint) m_emptyHint->SetActive(!listed);
}

void UISaveListMenu::AddEntry(std::shared_ptr<SaveGame> saveGame) {
    UISaveGameEntry& entry = m_saveGameEntryPool->GetObject();
    entry.Owner().SetParent(m_saveEntryRoot, Keep::LocalPose);
    // A reused entry may still sit among its old siblings; moving it last makes the list follow
    // the order of the calls.
    entry.Owner().SetAsLastSibling();
    entry.SetSaveGame(std::move(saveGame));
    entry.Clicked.Add(this, [this](UISaveGameEntry& clicked) { Select(&clicked); });
}

void UISaveListMenu::ClearEntries() {
    // Deselected before the entries are freed; a reused entry would otherwise come back
    // highlighted, with the selection still pointing at it. The handlers go too, or a reused entry
    // would call Select once for each time it was added.
    Select(nullptr);
    m_saveGameEntryPool->ForEachActiveObject([this](UISaveGameEntry& entry) { entry.Clicked.RemoveAll(this); });
    m_saveGameEntryPool->FreeAllObjects();
}

std::shared_ptr<SaveGame> UISaveListMenu::SelectedSaveGame() const {
    return m_selectedEntry ? std::dynamic_pointer_cast<SaveGame>(m_selectedEntry->GetSaveGame()) : nullptr;
}

void UISaveListMenu::Select(UISaveGameEntry* entry) {
    if (m_selectedEntry) m_selectedEntry->OnDeselected();
    m_selectedEntry = entry;
    if (entry) entry->OnSelected();
    // The empty slot can be confirmed but not deleted.
    m_confirmButton->SetInteractable(entry != nullptr);
    m_deleteButton->SetInteractable(entry && !entry->IsEmpty());
    ShowDetails(SelectedSaveGame().get());
}

void UISaveListMenu::ShowDetails(const SaveGame* saveGame) {
    m_timePlayedLabel->Owner().Parent()->SetActive(saveGame != nullptr);
    if (saveGame) {
        m_timePlayedLabel->SetText(TimePlayedText(saveGame->TimePlayed()));
        m_saveSnapshot.Load(SaveSystemUtils::LoadScreenshot(saveGame->ScreenshotPath()));
    }
    m_saveSnapshotImage->SetSprite(m_saveSnapshot.GetSprite());
    // With nothing selected the previous picture is still held, so the image is switched off and
    // not cleared.
    m_saveSnapshotImage->SetEnabled(saveGame && m_saveSnapshot.GetSprite());
}

void UISaveListMenu::DeleteSaveGame() {
    if (const auto saveGame = SelectedSaveGame()) StartRoutine(DeleteAsync(saveGame));
}

// By its header, not by its place in the list, which a quick save may have changed since the list was built.
Routine UISaveListMenu::DeleteAsync(std::shared_ptr<SaveGame> saveGame) {
    const UIDialogBox::Answer answer = m_dialogBox->Open("Are you sure you want to delete the selected save game?",
                                                         UIDialogBox::ButtonLayout::AcceptAndDecline);
    co_await answer;
    // A missing answer counts as a no.
    if (!answer || !answer->Value()) co_return;
    SaveSystem::GetSaveGameManager()->DeleteSaveGame(saveGame);
    UpdateEntries();
}

void UILoadGameMenu::Describe(Type<UILoadGameMenu>& type) {
    type.Base<UISaveListMenu>();
    type.Message("LoadSaveGame", &UILoadGameMenu::LoadSaveGame);
}

void UILoadGameMenu::OnEnter() {
    UISaveListMenu::OnEnter();
    // Comes after the base call, which fills the list that is scrolled.
    m_entryScrollView->SetVerticalPosition(1.0f);
}

void UILoadGameMenu::LoadSaveGame() {
    // A false result while a load is under way gives no message, so a second press is not reported
    // as a failure.
    if (HasSelection() && !SaveSystem::LoadGame(SelectedSaveGame()) && !SaveSystem::IsLoadingGame())
        m_dialogBox->Open(SaveSystem::LOAD_FAILED_MESSAGE, UIDialogBox::ButtonLayout::OK);
}

}
