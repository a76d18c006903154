#pragma once

#include "engine/storage/DateTime.h"

#include <string>

namespace Velmorian {

/// A folder of saves.
class CharacterProfile {
public:
    CharacterProfile(std::string title, std::string uniqueID, std::string path,
                     Engine::DateTime timestamp = Engine::DateTime::Now())
        : m_title(std::move(title)), m_uniqueID(std::move(uniqueID)), m_path(std::move(path)), m_timestamp(timestamp) {}

    const std::string& Title() const { return m_title; }
    const std::string& UniqueID() const { return m_uniqueID; }
    /// Where the profile was made or found. Its id comes from a file, so no path is ever formed from that.
    const std::string& Path() const { return m_path; }
    Engine::DateTime Timestamp() const { return m_timestamp; }

private:
    std::string m_title;
    std::string m_uniqueID;
    std::string m_path;
    Engine::DateTime m_timestamp;
};

}
