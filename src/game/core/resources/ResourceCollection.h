#pragma once

#include "game/Common.h"

namespace Velmorian {

/// Names assets and templates by ids that can be stored in a save.
class ResourceCollection final : public Asset {
public:
    struct Resource {
        /// `{ id = "name", asset = "path" }`. The path names an asset or a template.
        static Resource FromContent(const Reader& reader);

        std::string asset;
        std::string id;
    };

    static void Describe(Type<ResourceCollection>& type);

    /// None for an unknown id, or when the asset is no `T`.
    template <class T = Object>
    T* GetResource(std::string_view id) const {
        return dynamic_cast<T*>(Find(id));
    }

private:
    void OnLoaded() override;
    Object* Find(std::string_view id) const;

    std::vector<Resource> m_resources;
};

}
