/*
 * Passes the whole map of named values through the archive as one member.
 */
#include "game/world/saving/DataStorage.h"

#include "engine/storage/Archive.h"

namespace Velmorian {

void DataStorage::Members(Engine::Archive& archive) {
    archive.Member("m_storage", m_storage);
}

}
