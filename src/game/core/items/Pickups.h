#pragma once

#include "game/core/items/Interactable.h"
#include "game/core/items/ItemStack.h"
#include "game/core/persistence/ISavableComponent.h"

namespace Velmorian {

class Inventory;

/// Something that is taken once, with the interact button. Its object then stays switched off, also in saves.
class Pickup : public Interactable, public ISavableComponent {
public:
    static void Describe(Type<Pickup>& type);

    void Interact() final;
    std::shared_ptr<ComponentStorage> Save(SavePass savePass) override;
    void Load(const ComponentStorage& storage) override;

protected:
    bool IsOfferedTo(const PlayerController& player) const override;
    std::string PromptText() const override { return "Take"; }

    bool IsCollected() const { return m_hasBeenCollected; }
    void SetCollected(bool collected);

private:
    /// False leaves the pickup where it is.
    virtual bool AddItemToInventory(Inventory& inventory) = 0;

    WiredEvent<> m_onPickedUp;

    bool m_hasBeenCollected = false;
};

/// From `minGold` up to, but not including, `maxGold`.
class PickupGold final : public Pickup {
public:
    static void Describe(Type<PickupGold>& type);

private:
    std::string PromptText() const override { return "Take Gold"; }
    bool AddItemToInventory(Inventory& inventory) override;

    int m_minGold = 10;
    int m_maxGold = 50;
};

/// One stack, taken whole or not at all. An equipable item gives a single copy whatever the quantity.
class PickupLoot final : public Pickup {
public:
    static void Describe(Type<PickupLoot>& type);

private:
    bool AddItemToInventory(Inventory& inventory) override;

    ItemType m_itemType = ItemType::Usable;
    int m_itemID = 0;
    int m_itemQuantity = 1;
};

/// A plant that grows back after a time, once the player is out of sight. A harvest that does not fit is lost.
class PickupPlant final : public Interactable, public ISavableComponent {
public:
    static void Describe(Type<PickupPlant>& type);

    void Interact() override;
    std::shared_ptr<ComponentStorage> Save(SavePass savePass) override;
    void Load(const ComponentStorage& storage) override;

private:
    void OnCreate() override { SetHarvested(m_isHarvested); }
    void OnUpdate() override;
    bool IsOfferedTo(const PlayerController& player) const override;
    std::string PromptText() const override { return "Harvest"; }

    bool HasHadTimeToGrow() const;
    void SetHarvested(bool harvested);

    Ref<GameObject> m_defaultModel;    ///< A plant without one still yields.
    Ref<GameObject> m_harvestedModel;  ///< Without one, the default model always shows.
    int m_plantItem = 0;
    int m_plantsPerHarvest = 1;
    float m_respawnTime = 0.0f;  ///< Seconds of TimeManager::TimePlayed.
    float m_minRespawnDistance = 0.0f;
    WiredEvent<> m_onPickedUp;

    float m_harvestTime = 0.0f;
    bool m_isHarvested = false;
};

}
