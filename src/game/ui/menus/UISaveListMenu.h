#pragma once

#include "game/ui/menus/UISaveGameEntry.h"
#include "game/ui/menus/UISubMenu.h"
#include "game/ui/menus/UITexture.h"

namespace Engine {
class Button;
class ScrollRect;
}

namespace Velmorian {

class SaveGame;
class UIDialogBox;

/// What the load and the save menu share: the current profile's saves, newest first, the selected one's picture and
/// play time, and deleting it.
class UISaveListMenu : public UISubMenu {
public:
    static void Describe(Type<UISaveListMenu>& type);

    /// Asks first.
    void DeleteSaveGame();

protected:
    void OnEnter() override;
    void OnExit() override;

    /// Rebuilds the list, with nothing selected.
    void UpdateEntries();
    bool HasSelection() const { return m_selectedEntry != nullptr; }
    /// Null for the empty slot too.
    std::shared_ptr<Velmorian::SaveGame> SelectedSaveGame() const;

    Ref<UIDialogBox> m_dialogBox;
    Ref<ScrollRect> m_entryScrollView;
    Ref<Button> m_confirmButton;  ///< Load or Save

private:
    /// Whether the list offers an empty slot, and then only the saves that the player may overwrite.
    virtual bool IsForSaving() const = 0;

    void AddEntry(std::shared_ptr<Velmorian::SaveGame> saveGame);
    void ClearEntries();
    void Select(UISaveGameEntry* entry);
    void ShowDetails(const Velmorian::SaveGame* saveGame);
    Routine DeleteAsync(std::shared_ptr<Velmorian::SaveGame> saveGame);

    Ref<Button> m_deleteButton;
    Ref<Image> m_saveSnapshotImage;
    Ref<Text> m_timePlayedLabel;  ///< its parent is shown and hidden as a whole
    Ref<GameObject> m_saveEntryTemplate;
    Ref<GameObject> m_saveEntryRoot;
    Ref<GameObject> m_emptyHint;  ///< shown while the list is empty

    std::unique_ptr<Pool<UISaveGameEntry>> m_saveGameEntryPool;
    Ref<UISaveGameEntry> m_selectedEntry;
    UITexture m_saveSnapshot;
};

class UILoadGameMenu final : public UISaveListMenu {
public:
    static void Describe(Type<UILoadGameMenu>& type);

    void LoadSaveGame();

private:
    bool IsForSaving() const override { return false; }
    void OnEnter() override;
};

}
