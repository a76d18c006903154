#pragma once

#include "game/core/items/ItemDefinition.h"

namespace Velmorian {

enum class UsableType {
    HealthPotion,
    BuffPotion,
    QuestItem,
    Mount,
    Gold,
    DoubleXP,
    DoubleGold,
    WorldMapKey,
    Junk,
    AirPotion,
};

/// An item that stacks. Gold and world-map keys are such items too, but never take up a slot of the inventory.
struct UsableItem : ItemDefinition {
    static void Describe(Type<UsableItem>& type);

    UsableType type = UsableType::HealthPotion;
    Ref<Sprite> screenSlotIcon;  ///< On the quick-use button, and for its buff.
    Name inventoryUseSoundGroup;
    int maxStackSize = 15;
    int cooldown = 0;  ///< Seconds of TimeManager::TimePlayed.

    // A HealthPotion may restore both.
    int health = 0;
    int energy = 0;

    int buffAttackPower = 0;
    int buffSpellPower = 0;
    int buffArmor = 0;
    int buffMagicResistance = 0;
    float buffDuration = 1.0f;

    int airRestore = 0;  ///< Percent of a full breath.

    // The dialogue actor's field that a QuestItem sets when it is obtained.
    std::string actorName;
    std::string actorField;

    std::string worldMapKeyID;  ///< The flag that a WorldMapKey sets in the cloud store.
    std::string mountPrefabPath;

    /// The TimeManager::TimePlayed of the last use of any stack of this item. It is not saved.
    float LastUseTime() const { return m_lastUseTime; }
    void SetLastUseTime(float time) const { m_lastUseTime = time; }

    bool CanBeUsed() const;
    bool HasCooldown() const { return CanBeUsed(); }
    bool CanBeEquipped() const { return CanBeUsed() || type == UsableType::Mount; }
    bool CanBeSold() const { return IsOrdinary(); }
    bool CanRequireLevel() const { return IsOrdinary(); }
    bool CanBeStoredInContainer() const { return IsOrdinary(); }
    bool CanBeDropped() const { return IsOrdinary(); }
    bool CanBeDestroyed() const { return IsOrdinary(); }

private:
    bool IsOrdinary() const;

    mutable float m_lastUseTime = 0.0f;  // the one thing about a definition that changes in play
};

}
