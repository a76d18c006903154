/*
 * Reads and changes typed settings held in one asset, which each call looks up anew. The type
 * stored with a value decides which getter finds it.
 */
#include "game/core/resources/ProjectPrefs.h"

namespace Velmorian {
namespace {

ProjectPrefs* LoadPrefs() {
    return Assets::Load<ProjectPrefs>("ProjectPrefs");
}

}

ProjectPrefs::Entry ProjectPrefs::Entry::FromContent(const Reader& reader) {
    const Data& data = reader.Raw();
    if (data.IsBool()) return {data.Bool()};
    if (data.IsText()) return {data.Text()};
    if (data.IsTable()) return {reader.Get<float>("float")};
    // Reached by numbers alone: 2.5 becomes a float, while 2.0 has no fraction and becomes an int.
    if (data.Number() != std::trunc(data.Number())) return {data.Float()};
    return {reader.As<int>()};
}

void ProjectPrefs::Describe(Type<ProjectPrefs>& type) {
    type.Field("data", &ProjectPrefs::m_data);
}

const ProjectPrefs::Entry* ProjectPrefs::Find(const std::string& key) {
    const ProjectPrefs* prefs = LoadPrefs();
    return prefs && prefs->m_data.contains(key) ? &prefs->m_data.at(key) : nullptr;
}

// Replaces the type too: after SetInt, GetFloat on that key gives its default. Without the asset
// the value is dropped.
void ProjectPrefs::Set(const std::string& key, decltype(Entry::value) value) {
    if (ProjectPrefs* prefs = LoadPrefs()) prefs->m_data[key].value = std::move(value);
}

}
