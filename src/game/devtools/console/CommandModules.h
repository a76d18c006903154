#pragma once

#include "game/devtools/console/LuaCommandParser.h"

namespace Velmorian {

class PlayerController;

/// `camera`: the view distance.
class CameraCommandModule final : public LuaCommandModule {
public:
    static constexpr float DEFAULT_VIEW_DISTANCE = 475.0f;
    static constexpr float MIN_VIEW_DISTANCE = 150.0f;
    static constexpr float MAX_VIEW_DISTANCE = 800.0f;

    std::string_view Name() const override { return "camera"; }
    std::vector<ScriptCommand> Commands() override;

    void SetViewDistance(float distance);
    void IncreaseViewDistance(float amount);
    void DecreaseViewDistance(float amount);
};

/// `player`: the hero's belongings, level, skills and whereabouts.
class PlayerCommandModule final : public LuaCommandModule {
public:
    std::string_view Name() const override { return "player"; }
    std::vector<ScriptCommand> Commands() override;

    /// The hero at the moment of the call, or none after "Player is not loaded!".
    static PlayerController* Player();

    void AddGold(int amount);
    void AddGems(int amount);
    void AddAttributePoints(std::string_view playerClassName, int amount);
    void IncreaseLevel(int amount);
    void UnlockNextSkillRank(std::string_view playerClassName, int skillID);
    void EquipSkill(std::string_view playerClassName, int skillID, int slot);
    void UnequipSkill(std::string_view playerClassName, int slot);
    void KillTarget();
    /// An empty spawn point is the next scene's default; `local` travels within the active scene.
    void FastTravel(const std::string& mapName, const std::string* spawnPoint);
};

/// `game`: the application, scenes and sound.
class StandardCommandModule final : public LuaCommandModule {
public:
    static constexpr std::string_view PLAYLIST_CONTROLLER = "playlist_controller";
    static constexpr std::string_view SFX_BUS_NAMES[] = {"SFX", "UI_SFX"};

    std::string_view Name() const override { return "game"; }
    std::vector<ScriptCommand> Commands() override;

    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
};

}
