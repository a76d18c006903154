#include "game/core/resources/ResourceCollection.h"

#include <algorithm>

namespace Velmorian {

ResourceCollection::Resource ResourceCollection::Resource::FromContent(const Reader& reader) {
    reader.AllowOnly({"asset", "id"});
    Resource resource{reader.Get<std::string>("asset"), reader.Get<std::string>("id")};
    if (!Assets::LoadObject(resource.asset)) reader["asset"].Fail("there is nothing at this path");
    return resource;
}

void ResourceCollection::Describe(Type<ResourceCollection>& type) {
    type.Field("resources", &ResourceCollection::m_resources);
}

void ResourceCollection::OnLoaded() {
    for (const Resource& resource : m_resources)
        if (std::ranges::count(m_resources, resource.id, &Resource::id) > 1)
            throw std::invalid_argument(fmt::format("the resource id '{}' is used twice", resource.id));
}

Object* ResourceCollection::Find(std::string_view id) const {
    const auto found = std::ranges::find(m_resources, id, &Resource::id);
    return found != m_resources.end() ? Assets::LoadObject(found->asset) : nullptr;
}

}
