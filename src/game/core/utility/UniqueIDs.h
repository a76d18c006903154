#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>

namespace Velmorian {

/// For a catalogue as it loads: saves keep ids, so two entries with one id would swap or lose what a player owns.
/// Throws std::invalid_argument that names `what`, the id and both entries by `name`.
template <class Entries, class ID, class EntryName>
void RequireUniqueIDs(const Entries& entries, ID id, EntryName name, std::string_view what) {
    std::map<std::decay_t<std::invoke_result_t<ID, decltype(*std::begin(entries))>>, const void*> seen;
    for (const auto& entry : entries) {
        const auto [first, isNew] = seen.try_emplace(std::invoke(id, entry), &entry);
        if (isNew) continue;
        const auto& earlier = *static_cast<const std::decay_t<decltype(entry)>*>(first->second);
        throw std::invalid_argument(fmt::format("{} '{}' and '{}' have the same id {}", what,
                                                std::invoke(name, earlier), std::invoke(name, entry), first->first));
    }
}

}
