/*
 * Turns ids into loaded objects through a list read from content. Paths are tested as each entry
 * is read and ids once the asset has loaded, so lookups can rely on both.
 */
#include "game/core/resources/ResourceCollection.h"

#include "game/core/utility/UniqueIDs.h"

#include <algorithm>

namespace Velmorian {

ResourceCollection::Resource ResourceCollection::Resource::FromContent(const Reader& reader) {
    reader.AllowOnly({"asset", "id"});
    Resource resource{reader.Get<std::string>("asset"), reader.Get<std::string>("id")};
    // Loads the object just to prove that the path leads somewhere; only the path is kept.
    if (!Assets::LoadObject(resource.asset)) reader["asset"].Fail("there is nothing at this path");
    return resource;
}

void ResourceCollection::Describe(Type<ResourceCollection>& type) {
    type.Field("resources", &ResourceCollection::m_resources);
}

void ResourceCollection::OnLoaded() {
    RequireUniqueIDs(m_resources, &Resource::id, &Resource::asset, "the resources");
}

Object* ResourceCollection::Find(std::string_view id) const {
    const auto found = std::ranges::find(m_resources, id, &Resource::id);
    return found != m_resources.end() ? Assets::LoadObject(found->asset) : nullptr;
}

}
