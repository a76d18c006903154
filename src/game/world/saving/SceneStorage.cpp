/*
 * Names the fields of each save record to an archive, which may be reading or writing, from a
 * scene down through its objects and run-time objects to their component records.
 */
#include "game/world/saving/SceneStorage.h"

#include "engine/storage/Archive.h"

namespace Velmorian {

void GameObjectStorage::Members(Engine::Archive& archive) {
    archive.Member("m_storage", m_storage);
}

void RuntimeStorage::Members(Engine::Archive& archive) {
    archive.Member("m_storage", m_storage);
}

void RuntimeObjectSaveData::Members(Engine::Archive& archive) {
    archive.Member("resourceID", resourceID);
    archive.Member("storage", storage);
}

void SceneStorage::Members(Engine::Archive& archive) {
    archive.Member("m_storage", m_storage);
    archive.List("m_runtimeObjects", m_runtimeObjects);
}

}
