/*
 * Finds the entry for a C++ type or a stored name by scanning the list in order, so the first of
 * two matching entries wins.
 */
#include "engine/storage/RecordCatalogue.h"

#include "engine/storage/Nrbf.h"

#include <algorithm>

namespace Engine {

const RecordCatalogue::Entry& RecordCatalogue::Get(std::type_index type) const {
    const auto found = std::ranges::find(m_entries, type, &Entry::type);
    if (found == m_entries.end()) throw NrbfError(std::string("a class that cannot be stored: ") + type.name());
    // The reference points into the vector, so adding an entry later may invalidate it.
    return *found;
}

const RecordCatalogue::Entry& RecordCatalogue::Get(std::string_view name) const {
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    if (found == m_entries.end()) throw NrbfError("a record of an unknown class");
    return *found;
}

}
