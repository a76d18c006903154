#pragma once

#include "game/world/saving/UniqueID.h"

#include <map>

namespace Velmorian {

/// One per scene. When it is created it takes in every UniqueID of its scene, and from then on finds them by id.
class UniqueIDRegistry final : public Component, public Singleton<UniqueIDRegistry> {
public:
    static void Describe(Type<UniqueIDRegistry>& type);

    static UniqueIDRegistry* Find() { return Instance(); }

    /// Gives the item's id: the one it is registered under, else the desired one if that is free, else a random one.
    std::string Register(UniqueID& item, const std::string& desiredID = {});
    /// False, and nothing changes, unless the item is registered and the id is free.
    bool ReplaceID(UniqueID& item, const std::string& desiredID);
    void Unregister(const UniqueID& item);

    bool IsRegistered(const UniqueID& item) const { return !GetID(item).empty(); }
    /// Empty for an item that is not registered.
    std::string GetID(const UniqueID& item) const;
    UniqueID* GetByID(std::string_view id) const;

private:
    void OnCreate() override;
    bool IsFree(std::string_view id) const { return !id.empty() && !GetByID(id); }

    std::map<std::string, Ref<UniqueID>, std::less<>> m_items;
    std::map<int, std::string> m_ids;  ///< by the item's instance id
};

}
