#pragma once

#include "game/Common.h"

/// Small components that put the player's settings into effect when their scene starts. Those for a camera go on its
/// object, and skip the effects that it lacks.
namespace Velmorian {

class ViewDistanceController final : public Component {
public:
    /// Applies the setting again.
    void RefreshViewDistance();

private:
    void OnCreate() override { RefreshViewDistance(); }
};

class FOVController final : public Component {
    void OnStart() override;
};

/// Antialiasing, vignette, ambient occlusion and the blooms.
class ImageEffectsController final : public Component {
    void OnStart() override;
};

/// The post-effects stack and the dynamic fog.
class FXProController final : public Component {
    void OnStart() override;
};

/// Makes a second camera's post effects and fog match those of the player's, each time it is enabled.
class FXProDialogueController final : public Component {
    void OnEnable() override;
};

/// Draws in fewer pixels while the half-resolution setting is on.
class ResolutionScale final : public Component {
public:
    static void Describe(Type<ResolutionScale>& type);

    /// Scales the first resolution that was ever seen on this device, so it never adds up.
    static void SetResolutionScale(float scale);

private:
    void OnStart() override;

    int m_resolutionScale = 50;  ///< percent
};

class InitializeAudioOnStart final : public Component {
public:
    static void Describe(Type<InitializeAudioOnStart>& type);

    /// Volumes are 0..1.
    static void ApplyMusicVolume(float volume);
    static void ApplySFXVolume(std::span<const Name> buses, float volume);

private:
    void OnStart() override;

    std::vector<Name> m_sfxBusNames;
};

/// Caps the game at 30 frames a second, which spares a battery.
class ApplicationTargetFPS final : public Component {
    void OnStart() override;
};

/// Halves the resolution, each time that one starts.
class halfresolution final : public Component {
    void OnStart() override;
};

/// Halves the resolution on the message "Init".
class halfscreen final : public Component {
public:
    static void Describe(Type<halfscreen>& type);

    void Init();

private:
    bool m_halfResolution = false;
};

/// Locks the cursor; Escape frees it and locks it again.
class MouseCursorhide final : public Component {
    void OnStart() override;
    void OnUpdate() override;
};

}
