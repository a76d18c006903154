#pragma once

#include <array>
#include <string_view>

namespace Velmorian {

struct SaveKeys {
    // Of SaveSystem::GlobalState(): floats,
    static constexpr std::string_view VIEW_DISTANCE = "ViewDistance";
    static constexpr std::string_view LOOK_SENSITIVITY = "LookSensitivity";
    static constexpr std::string_view MUSIC_VOLUME = "MusicVolume";
    static constexpr std::string_view SFX_VOLUME = "SFXVolume";
    static constexpr std::string_view CAMERA_FOV = "CameraFOV";
    // an int,
    static constexpr std::string_view DIFFICULTY = "Difficulty";
    // and bools.
    static constexpr std::string_view AUTO_AIM = "AutoAim";
    static constexpr std::string_view INVERT_Y = "InvertY";
    static constexpr std::string_view SSAO = "SSAO";
    static constexpr std::string_view ANTIALIASING = "Antialiasing";
    static constexpr std::string_view VIGNETTING = "Vignetting";
    static constexpr std::string_view BLOOM = "Bloom";
    static constexpr std::string_view FX_PRO = "FXPro";
    static constexpr std::string_view FX_PRO_HALF_RESOLUTION = "FXProHalfResolution";
    static constexpr std::string_view DYNAMIC_FOG = "DynamicFog";

    /// What the options menu can set, and for the field of view, which no control sets, what still draws a sound
    /// picture. A settings file is held to these when it is read.
    struct Range {
        std::string_view key;
        float least;
        float most;
    };
    static constexpr std::array RANGES = {
        Range{VIEW_DISTANCE, 150.0f, 800.0f}, Range{LOOK_SENSITIVITY, 0.5f, 5.5f}, Range{MUSIC_VOLUME, 0.0f, 1.0f},
        Range{SFX_VOLUME, 0.0f, 1.0f},        Range{DIFFICULTY, 0.0f, 2.0f},       Range{CAMERA_FOV, 30.0f, 110.0f},
    };

    /// Of SaveSystem::TempState(): the name of a spawn point in the next scene, whose spawner deletes it.
    static constexpr std::string_view DESIRED_SPAWN_LOCATION = "DesiredSpawnLocation";
};

}
