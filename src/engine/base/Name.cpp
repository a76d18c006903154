/*
 * Keeps one copy of run-time text per hash, in map nodes that never move.
 */
#include "engine/base/Name.h"

#include <unordered_map>

namespace Engine {

Name::Name(std::string_view text) : m_hash(HashOf(text)) {
    static std::unordered_map<std::uint64_t, std::string> interned;
    m_text = interned.try_emplace(m_hash, text).first->second.c_str();
}

}
