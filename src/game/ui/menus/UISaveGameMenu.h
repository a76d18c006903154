#pragma once

#include "game/ui/menus/UISaveListMenu.h"

namespace Velmorian {

class UISaveNamePopup;

/// Writes a manual save: a new one into the empty slot, or over an earlier one.
class UISaveGameMenu final : public UISaveListMenu {
public:
    static void Describe(Type<UISaveGameMenu>& type);

    void SaveGame();

private:
    bool IsForSaving() const override { return true; }
    Routine SaveAsync(std::shared_ptr<Velmorian::SaveGame> toOverwrite);

    Ref<UISaveNamePopup> m_saveNamePopup;
};

}
