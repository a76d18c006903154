#pragma once

#include "game/core/items/ItemStack.h"

// What the Character on the same object leaves behind. Each acts on every death that it is told of.

namespace Velmorian {

class Character;
class ItemContainer;

class DropOnDeath : public Component {
protected:
    /// An empty bag where the fighter stands. None, and an error, when there is no player.
    ItemContainer* CreateLootBag() const;

private:
    void OnStart() override;
    virtual void HandleHealthDepleted() = 0;
};

/// Pays from `minGold` up to, but not including, `maxGold` straight into the purse.
class DropGold final : public DropOnDeath {
public:
    static void Describe(Type<DropGold>& type);

private:
    void HandleHealthDepleted() override;

    int m_minGold = 0;
    int m_maxGold = 0;
};

/// Leaves a bag with a fixed list of items. Unknown ids, and what does not fit, are left out.
class DropLoot final : public DropOnDeath {
public:
    struct LootEntry {
        static void Describe(Type<LootEntry>& type);

        std::string name;
        ItemType itemType = ItemType::Usable;
        int itemID = 0;
        int quantity = 1;  ///< An equipable item is always one copy.
    };

    static void Describe(Type<DropLoot>& type);

private:
    void HandleHealthDepleted() override;

    std::vector<LootEntry> m_entries;
};

/// Leaves a bag, and draws entries into it until a draw misses or the budget, which is never refilled, is spent.
class DropRandomLoot final : public DropOnDeath {
public:
    struct LootEntry {
        static void Describe(Type<LootEntry>& type);

        std::string name;
        ItemType itemType = ItemType::Usable;
        int itemID = 0;
        int minQuantity = 1;
        int maxQuantity = 1;  ///< Included.
        int selectionCost = 1;
        int chance = 0;  ///< Percent, counted off in list order among the entries that the budget still covers.
    };

    static void Describe(Type<DropRandomLoot>& type);

private:
    void HandleHealthDepleted() override;
    const LootEntry* ChooseRandomEntry() const;

    int m_selectionBudget = 0;
    std::vector<LootEntry> m_entries;
};

/// Gives the player experience for a killing blow by the player or a companion.
class DropXP final : public Component {
public:
    static void Describe(Type<DropXP>& type);

private:
    void OnStart() override;
    void HandleDamageTaken(Character* attacker, int amount);

    int m_amount = 0;

    Ref<Character> m_character;
};

}
