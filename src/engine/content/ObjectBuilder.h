#pragma once

#include <vector>

#include "engine/content/Reader.h"
#include "engine/object/GameObject.h"

namespace Engine {

/// Makes detached objects from `object` and `scene` tables, in two passes: the whole shape, then the components'
/// fields, which can therefore refer to any part of it.
class ObjectBuilder {
public:
    static std::vector<GameObject*> BuildScene(const Reader& source);

    GameObject& BuildShape(const Reader& source, GameObject* parent = nullptr);
    void ReadComponents();

private:
    void ReadProperties(const Reader& source, GameObject& object);
    void AddComponent(const Reader& source, GameObject& object);

    std::vector<std::pair<Component*, Reader>> m_unread;
};

}
