#pragma once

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

    /// Of SaveSystem::TempState(): the name of a spawn point in the next scene, whose spawner deletes it.
    static constexpr std::string_view DESIRED_SPAWN_LOCATION = "DesiredSpawnLocation";
};

}
