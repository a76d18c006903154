#pragma once

#include "game/Common.h"

namespace Velmorian {

class UniqueIDRegistry;

/// The name under which stored state finds a scene object again; it must be the same in every run.
/// The scene's registry keeps the ids of the scene's own objects unique. A copy of a template has no registry.
class UniqueID : public Component {
public:
    /// Within a scene or a copy, the registry is created first, then the collectors, then all other ids.
    static constexpr int REGISTRY_ORDER = -300;
    static constexpr int COLLECTOR_ORDER = -200;
    static constexpr int ID_ORDER = -100;

    static void Describe(Type<UniqueID>& type);

    const std::string& ID() const { return m_id; }
    /// Ignored for an empty id, and for one that the registry has given to another.
    void SetID(std::string id);

    UniqueIDRegistry* Registry() const { return m_registry; }
    /// Joining may change the id: one that is empty or taken is replaced by a random one.
    void SetRegistry(UniqueIDRegistry* registry);

protected:
    void OnDestroy() override;

private:
    std::string m_id;
    Ref<UniqueIDRegistry> m_registry;
};

}
