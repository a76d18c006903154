#pragma once

#include "game/core/items/Pickups.h"

// The forerunners of the pickups. They still work, but log an error when they start.

namespace Velmorian {

/// Loot that the player takes by walking into it, and that may vanish after `lifeSpan` seconds.
class TouchLoot : public Component {
public:
    static void Describe(Type<TouchLoot>& type);

protected:
    void OnStart() override;

private:
    void OnTriggerEnter(Collider& other) override;
    /// True when nothing is left.
    virtual bool GiveTo(Inventory& inventory) = 0;

    bool m_autoDestroy = false;
    float m_lifeSpan = 30.0f;

    bool m_isTaken = false;
};

class LootGold final : public TouchLoot {
public:
    static void Describe(Type<LootGold>& type);

private:
    void OnStart() override;
    bool GiveTo(Inventory& inventory) override;

    int m_minGold = 10;
    int m_maxGold = 50;
};

/// Keeps what did not fit.
class LootItem final : public TouchLoot {
public:
    static void Describe(Type<LootItem>& type);

private:
    void OnStart() override;
    bool GiveTo(Inventory& inventory) override;

    int m_itemID = 0;
    int m_itemQuantity = 1;
    ItemType m_itemType = ItemType::Usable;
};

class LootQuestItem final : public Pickup {
public:
    static void Describe(Type<LootQuestItem>& type);

    std::shared_ptr<ComponentStorage> Save(SavePass savePass) override;
    void Load(const ComponentStorage& storage) override;

private:
    void OnStart() override;
    bool AddItemToInventory(Inventory& inventory) override;

    int m_questItemID = -1;
};

}
