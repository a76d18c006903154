/*
 * Makes the headers of new saves and names the header fields that go into the file. A header gets
 * its id and its path together on creation, and the picture's path is derived from the save's
 * path.
 */
#include "game/world/saving/SaveGame.h"

#include "engine/storage/Archive.h"
#include "engine/storage/Files.h"
#include "game/world/saving/SaveSystemUtils.h"

namespace Velmorian {

std::shared_ptr<SaveGame> SaveGame::Create(const CharacterProfile* profile, std::string title, SaveGameType type) {
    if (!profile) return nullptr;
    auto saveGame = std::make_shared<SaveGame>();
    saveGame->m_title = std::move(title);
    saveGame->m_type = type;
    saveGame->m_uniqueID = Engine::NewUniqueId();
    // The id must be set by now, as the path is built from it.
    saveGame->m_savePath = SaveSystemUtils::GetSavePath(*profile, type, saveGame->m_uniqueID);
    return saveGame;
}

std::string SaveGame::ScreenshotPath() const {
    return m_savePath.empty() ? std::string() : Engine::ChangeExtension(m_savePath, "png");
}

void SaveGame::Members(Engine::Archive& archive) {
    archive.Member("m_type", m_type);
    archive.Member("m_sceneName", m_sceneName);
    archive.Member("m_title", m_title);
    archive.Member("m_streamingScene", m_streamingScene);
    archive.Member("m_timestamp", m_timestamp);
    archive.Member("m_timePlayed", m_timePlayed);
    // The path is not listed, so a header read from a file has none until SetSavePath is called.
    archive.Member("m_uniqueID", m_uniqueID);
    archive.Member("m_version", m_version);
}

}
