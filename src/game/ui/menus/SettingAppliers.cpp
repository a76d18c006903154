/*
 * Reads the player's settings from SaveSystem and applies them to the camera, the screen and the
 * audio. Most components do so once, in OnStart, so a later change of a setting needs another
 * call: RefreshViewDistance and the static methods for resolution and volume are public for that.
 * The camera components share the templates below, which find the effects by type.
 */
#include "game/ui/menus/SettingAppliers.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/storage/Preferences.h"
#include "game/player/root/PlayerController.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

constexpr float DEFAULT_VOLUME = 0.5f;
constexpr float MUSIC_FADE_SECONDS = 0.2f;

// Switches every component of the type on the camera. Only the post-effects stack is also
// initialized again, whichever way it was switched.
template <class Effect>
void Switch(const GameObject& camera, bool on) {
    for (Effect* effect : camera.GetComponents<Effect>()) {
        effect->SetEnabled(on);
        if constexpr (std::is_same_v<Effect, PostEffectsStack>) effect->Initialize();
    }
}

template <class Effect>
void SwitchBySetting(const GameObject& camera, std::string_view key) {
    // An effect whose setting was never stored is switched off, whatever its state in the scene.
    Switch<Effect>(camera, SaveSystem::Setting(key, false));
}

// If the model lacks the effect, the camera keeps its own state.
template <class Effect>
void SwitchLike(const GameObject& camera, const GameObject& model) {
    if (const Effect* effect = model.GetComponent<Effect>()) Switch<Effect>(camera, effect->IsEnabled());
}

// Stores the current value only while the key is missing, so later calls return the first one.
int FirstSeen(std::string_view key, int current) {
    if (!Preferences::HasKey(key)) Preferences::SetInt(key, current);
    return Preferences::GetInt(key, current);
}

// Starts from the current size, so calls add up: a width of 1920 becomes 960, then 480.
void HalveResolution() {
    Screen::SetResolution(Screen::Width() / 2, Screen::Height() / 2);
}

}

// The settings file is outside input, so these two keep to what still draws a picture.

void ViewDistanceController::RefreshViewDistance() {
    Camera& camera = *GetComponent<Camera>();
    camera.SetFarPlane(Clamp(SaveSystem::Setting(SaveKeys::VIEW_DISTANCE, camera.FarPlane()), 1.0f, 1e5f));
}

void FOVController::OnStart() {
    Camera& camera = *GetComponent<Camera>();
    // The camera's own value is the fallback. A stored 200 is brought down to 179, short of the
    // 180 at which a perspective view breaks down.
    camera.SetFieldOfView(Clamp(SaveSystem::Setting(SaveKeys::CAMERA_FOV, camera.FieldOfView()), 1.0f, 179.0f));
}

void ImageEffectsController::OnStart() {
    SwitchBySetting<Antialiasing>(Owner(), SaveKeys::ANTIALIASING);
    SwitchBySetting<Vignette>(Owner(), SaveKeys::VIGNETTING);
    SwitchBySetting<AmbientOcclusion>(Owner(), SaveKeys::SSAO);
    SwitchBySetting<Bloom>(Owner(), SaveKeys::BLOOM);
}

void FXProController::OnStart() {
    SwitchBySetting<PostEffectsStack>(Owner(), SaveKeys::FX_PRO);
    SwitchBySetting<DynamicFog>(Owner(), SaveKeys::DYNAMIC_FOG);
}

void FXProDialogueController::OnEnable() {
    const PlayerController* player = PlayerController::GetInstance();
    // Without a player there is no camera to match, so the effects stay as they are.
    if (!player) return;
    SwitchLike<PostEffectsStack>(Owner(), player->GetCamera());
    SwitchLike<DynamicFog>(Owner(), player->GetCamera());
}

void ResolutionScale::Describe(Type<ResolutionScale>& type) {
    type.Field("resolutionScale", &ResolutionScale::m_resolutionScale);
}

void ResolutionScale::OnStart() {
    // The percentage becomes a factor, 50 giving 0.5. With the setting off, the window's size is
    // set explicitly, so a reduced resolution from earlier does not linger.
    if (SaveSystem::Setting(SaveKeys::FX_PRO_HALF_RESOLUTION, false))
        SetResolutionScale(float(m_resolutionScale) / 100.0f);
    else
        Screen::SetResolution(Screen::WindowSize().x, Screen::WindowSize().y);
}

void ResolutionScale::SetResolutionScale(float scale) {
    // If 1920 by 1080 was seen first, a scale of 0.5 gives 960 by 540, and gives the same when
    // called again at that size.
    const int width = FirstSeen("ScreenResolutionWidth", Screen::Width());
    const int height = FirstSeen("ScreenResolutionHeight", Screen::Height());
    Screen::SetResolution(ToInt(float(width) * scale), ToInt(float(height) * scale));
}

void InitializeAudioOnStart::Describe(Type<InitializeAudioOnStart>& type) {
    type.Field("sfxBusNames", &InitializeAudioOnStart::m_sfxBusNames);
}

void InitializeAudioOnStart::OnStart() {
    ApplyMusicVolume(SaveSystem::Setting(SaveKeys::MUSIC_VOLUME, DEFAULT_VOLUME));
    ApplySFXVolume(m_sfxBusNames, SaveSystem::Setting(SaveKeys::SFX_VOLUME, DEFAULT_VOLUME));
}

void InitializeAudioOnStart::ApplyMusicVolume(float volume) {
    Audio::FadePlaylistTo(Clamp01(volume), MUSIC_FADE_SECONDS);
}

void InitializeAudioOnStart::ApplySFXVolume(std::span<const Name> buses, float volume) {
    // Each bus gets the same volume, held to 0..1, so a stored 1.4 plays as 1.
    for (const Name bus : buses) Audio::SetBusVolume(bus, Clamp01(volume));
}

void ApplicationTargetFPS::OnStart() {
    // Without vertical sync, the cap alone sets the pace.
    Screen::SetVerticalSync(false);
    Screen::SetFrameCap(30);
}

void halfresolution::OnStart() {
    HalveResolution();
}

void halfscreen::Describe(Type<halfscreen>& type) {
    type.Field("halfResolution", &halfscreen::m_halfResolution);
    type.Message("Init", &halfscreen::Init);
}

void halfscreen::Init() {
    if (m_halfResolution) HalveResolution();
}

void MouseCursorhide::OnStart() {
    Screen::SetCursorLocked(true);
}

void MouseCursorhide::OnUpdate() {
    // The state is read from Screen and not kept here, so the key also reverses a change made
    // elsewhere.
    if (Input::KeyPressed("Escape")) Screen::SetCursorLocked(!Screen::IsCursorLocked());
}

}
