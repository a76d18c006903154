/*
 * Moves settings between the global state and the sliders and toggles, driven by two tables that
 * name the settings and their defaults. Entering fills the controls from the state, ApplyChanges
 * copies them back, and leaving writes the state to its file. Positions changed without
 * ApplyChanges are replaced on the next entry, except for the two volumes, whose handlers store
 * them at once.
 */
#include "game/ui/menus/UIOptionsMenu.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ui/menus/SettingAppliers.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

/// Its values are positions within the slider's range.
struct SliderSetting {
    std::string_view key;
    // Used when the store has no value yet. On a slider from 0 to 4, 0.5 means the value 2.
    float whenMissing = 0.5f;
    // Used by RevertToDefaults, and free to differ from whenMissing.
    float reverted = 0.5f;
    bool isInteger = false;
};

struct ToggleSetting {
    std::string_view key;
    bool whenMissing = false;
    bool reverted = false;
};

constexpr SliderSetting SLIDERS[] = {
    {.key = SaveKeys::VIEW_DISTANCE, .reverted = 0.1f},
    {.key = SaveKeys::LOOK_SENSITIVITY},
    {.key = SaveKeys::MUSIC_VOLUME},
    {.key = SaveKeys::SFX_VOLUME},
    {.key = SaveKeys::DIFFICULTY, .isInteger = true},
};

// A first run and a revert can differ: FX_PRO starts on but reverts to off, and
// FX_PRO_HALF_RESOLUTION starts off but reverts to on.
constexpr ToggleSetting TOGGLES[] = {
    {.key = SaveKeys::AUTO_AIM, .whenMissing = true, .reverted = true},
    {.key = SaveKeys::INVERT_Y},
    {.key = SaveKeys::SSAO},
    {.key = SaveKeys::ANTIALIASING},
    {.key = SaveKeys::VIGNETTING},
    {.key = SaveKeys::BLOOM},
    {.key = SaveKeys::FX_PRO, .whenMissing = true},
    {.key = SaveKeys::FX_PRO_HALF_RESOLUTION, .reverted = true},
    {.key = SaveKeys::DYNAMIC_FOG},
};

DataStorage& Settings() {
    return *SaveSystem::GlobalState();
}

void Store(const SliderSetting& setting, const Slider& slider) {
    if (setting.isInteger)
        Settings().Set(setting.key, ToInt(slider.GetValue()));
    else
        Settings().Set(setting.key, slider.GetValue());
}

void Load(const SliderSetting& setting, Slider& slider) {
    if (Settings().Has(setting.key)) {
        // Read back with the type that Store wrote. The fallbacks do not matter, as the key is
        // known to exist.
        slider.SetValue(setting.isInteger ? float(Settings().Get(setting.key, 0)) : Settings().Get(setting.key, 0.0f));
    } else {
        // Stored from the slider after the move, so the store holds a value in the slider's own
        // range and not the position.
        slider.SetNormalizedValue(setting.whenMissing);
        Store(setting, slider);
    }
}

void Load(const ToggleSetting& setting, Toggle& toggle) {
    if (!Settings().Has(setting.key)) Settings().Set(setting.key, setting.whenMissing);
    toggle.SetOn(Settings().Get(setting.key, false));
}

}

void UIOptionsMenu::Describe(Type<UIOptionsMenu>& type) {
    type.Base<UISubMenu>();
    type.Field("sliders", &UIOptionsMenu::m_sliders);
    type.Field("toggles", &UIOptionsMenu::m_toggles);
    type.Field("sfxBusNames", &UIOptionsMenu::m_sfxBusNames);
    type.Message("ApplyChanges", &UIOptionsMenu::ApplyChanges);
    type.Message("RevertToDefaults", &UIOptionsMenu::RevertToDefaults);
}

void UIOptionsMenu::OnStart() {
    m_sliders.at(SaveKeys::MUSIC_VOLUME)->ValueChanged.Add(this, &UIOptionsMenu::HandleMusicVolumeChanged);
    m_sliders.at(SaveKeys::SFX_VOLUME)->ValueChanged.Add(this, &UIOptionsMenu::HandleSFXVolumeChanged);
}

void UIOptionsMenu::OnEnter() {
    UISubMenu::OnEnter();
    LoadSavedValues();
}

// Saved even without ApplyChanges, since volumes and first values may have entered the state.
void UIOptionsMenu::OnExit() {
    UISubMenu::OnExit();
    SaveSystem::SaveGlobalState();
}

void UIOptionsMenu::LoadSavedValues() {
    for (const SliderSetting& setting : SLIDERS) Load(setting, *m_sliders.at(setting.key));
    for (const ToggleSetting& setting : TOGGLES) Load(setting, *m_toggles.at(setting.key));
}

void UIOptionsMenu::ApplyChanges() {
    for (const SliderSetting& setting : SLIDERS) Store(setting, *m_sliders.at(setting.key));
    for (const ToggleSetting& setting : TOGGLES) Settings().Set(setting.key, m_toggles.at(setting.key)->IsOn());
}

void UIOptionsMenu::RevertToDefaults() {
    for (const SliderSetting& setting : SLIDERS) m_sliders.at(setting.key)->SetNormalizedValue(setting.reverted);
    for (const ToggleSetting& setting : TOGGLES) m_toggles.at(setting.key)->SetOn(setting.reverted);
}

// Applied as well as stored, so the new volume takes effect while the slider moves.
void UIOptionsMenu::HandleMusicVolumeChanged(float volume) {
    InitializeAudioOnStart::ApplyMusicVolume(volume);
    Settings().Set(SaveKeys::MUSIC_VOLUME, volume);
}

void UIOptionsMenu::HandleSFXVolumeChanged(float volume) {
    InitializeAudioOnStart::ApplySFXVolume(m_sfxBusNames, volume);
    Settings().Set(SaveKeys::SFX_VOLUME, volume);
}

}
