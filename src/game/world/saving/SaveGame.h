#pragma once

#include "engine/storage/DateTime.h"

#include <memory>
#include <string>

namespace Engine {
class Archive;
}

namespace Velmorian {

class CharacterProfile;

/// Its names head the names of the files.
enum class SaveGameType { ManualSave, AutoSave, QuickSave, Checkpoint };

/// What a list of saves shows, whether they lie on the device or in the cloud.
class ISaveGame {
public:
    virtual ~ISaveGame() = default;

    virtual const std::string& Title() const = 0;
    virtual const std::string& UniqueID() const = 0;
    virtual int Version() const = 0;
    virtual SaveGameType Type() const = 0;
    virtual Engine::DateTime Timestamp() const = 0;
};

/// The header of a save on the device. Menus and loaders share it with the save list, and it stays valid when the
/// list drops it.
class SaveGame final : public ISaveGame {
public:
    static constexpr int VERSION = 1;

    /// A header with a new id, and paths in the profile's folder. Null without a profile.
    static std::shared_ptr<SaveGame> Create(const CharacterProfile* profile, std::string title, SaveGameType type);

    const std::string& Title() const override { return m_title; }
    const std::string& UniqueID() const override { return m_uniqueID; }
    int Version() const override { return m_version; }
    SaveGameType Type() const override { return m_type; }
    Engine::DateTime Timestamp() const override { return m_timestamp; }
    const std::string& SceneName() const { return m_sceneName; }
    bool StreamingScene() const { return m_streamingScene; }
    /// Real seconds, pauses included.
    float TimePlayed() const { return m_timePlayed; }

    /// The paths are not stored: they say where the file was found.
    const std::string& SavePath() const { return m_savePath; }
    std::string ScreenshotPath() const;

    void SetTitle(std::string title) { m_title = std::move(title); }
    void SetTimestamp(Engine::DateTime timestamp) { m_timestamp = timestamp; }
    void SetSceneName(std::string sceneName) { m_sceneName = std::move(sceneName); }
    void SetStreamingScene(bool streaming) { m_streamingScene = streaming; }
    void SetTimePlayed(float seconds) { m_timePlayed = seconds; }
    void SetSavePath(std::string path) { m_savePath = std::move(path); }

    void Members(Engine::Archive& archive);

private:
    SaveGameType m_type = SaveGameType::ManualSave;
    std::string m_sceneName;
    std::string m_title;
    bool m_streamingScene = false;
    Engine::DateTime m_timestamp = Engine::DateTime::Now();
    float m_timePlayed = 0;
    std::string m_uniqueID;
    int m_version = VERSION;
    std::string m_savePath;
};

}
