/*
 * Holds two maps that mirror each other, from id to item and from instance id to id, so that a
 * lookup works from either side.
 */
#include "game/world/saving/UniqueIDRegistry.h"

#include "engine/storage/Bytes.h"
#include "game/world/saving/SceneMembers.h"

namespace Velmorian {

void UniqueIDRegistry::Describe(Type<UniqueIDRegistry>& type) {
    type.CreationOrder(UniqueID::REGISTRY_ORDER);
}

void UniqueIDRegistry::OnCreate() {
    if (Exists()) Log::Error(this, "You can't have more than one Unique ID Registry in the scene");
    if (!ClaimInstance()) return;
    for (UniqueID* item : SceneMembers<UniqueID>(Owner())) {
        // Asked before joining, because SetRegistry calls back into Register, which swaps an empty
        // or taken id for a random one. Of two items called "door", the second gets the warning.
        if (!IsFree(item->ID())) Log::Warning(item, "The id \"{}\" is empty or taken: state will be lost", item->ID());
        item->SetRegistry(this);
    }
}

std::string UniqueIDRegistry::Register(UniqueID& item, const std::string& desiredID) {
    if (IsRegistered(item)) return GetID(item);
    const std::string id = IsFree(desiredID) ? desiredID : NewUniqueId();
    m_items[id] = item;
    return m_ids[item.InstanceId()] = id;
}

bool UniqueIDRegistry::ReplaceID(UniqueID& item, const std::string& desiredID) {
    // An item's own present id counts as taken, so replacing an id by itself gives false.
    if (!IsRegistered(item) || !IsFree(desiredID)) return false;
    // The old entry must go first, or Register would find the item still registered and return its
    // old id.
    Unregister(item);
    Register(item, desiredID);
    return true;
}

void UniqueIDRegistry::Unregister(const UniqueID& item) {
    if (const auto entry = m_ids.extract(item.InstanceId())) m_items.erase(entry.mapped());
}

std::string UniqueIDRegistry::GetID(const UniqueID& item) const {
    const auto found = m_ids.find(item.InstanceId());
    return found == m_ids.end() ? std::string() : found->second;
}

UniqueID* UniqueIDRegistry::GetByID(std::string_view id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second.Get();
}

}
