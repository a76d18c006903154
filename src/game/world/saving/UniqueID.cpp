/*
 * Keeps m_id in step with the registry: while there is one, a new id is stored only after the
 * registry accepts it, and the old registry is left before another is joined.
 */
#include "game/world/saving/UniqueID.h"

#include "game/world/saving/UniqueIDRegistry.h"

namespace Velmorian {

void UniqueID::Describe(Type<UniqueID>& type) {
    type.CreationOrder(ID_ORDER);
    type.Field("id", &UniqueID::m_id);
}

void UniqueID::SetID(std::string id) {
    if (!id.empty() && (!m_registry || m_registry->ReplaceID(*this, id))) m_id = std::move(id);
}

void UniqueID::SetRegistry(UniqueIDRegistry* registry) {
    if (registry == m_registry) return;
    if (m_registry) m_registry->Unregister(*this);
    m_registry = registry;
    if (m_registry) m_id = m_registry->Register(*this, m_id);
}

void UniqueID::OnDestroy() {
    SetRegistry(nullptr);
}

}
