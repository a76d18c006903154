#pragma once

#include "game/ui/menus/UISubMenu.h"

#include <map>

namespace Engine {
class Slider;
class Toggle;
}

namespace Velmorian {

/// Edits the settings, and writes their file when it closes. The two volumes are stored as their sliders move; all else
/// only by ApplyChanges, and most of that shows from the next scene on.
class UIOptionsMenu final : public UISubMenu {
public:
    static void Describe(Type<UIOptionsMenu>& type);

    /// Controls to store.
    void ApplyChanges();
    /// Moves the controls only.
    void RevertToDefaults();

private:
    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;

    /// Store to controls. A setting that is missing gets its first value.
    void LoadSavedValues();
    void HandleMusicVolumeChanged(float volume);
    void HandleSFXVolumeChanged(float volume);

    // Both by the key of their setting; every setting needs its control.
    std::map<Name, Ref<Slider>> m_sliders;
    std::map<Name, Ref<Toggle>> m_toggles;
    std::vector<Name> m_sfxBusNames;
};

}
