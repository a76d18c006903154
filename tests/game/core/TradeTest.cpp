/*
 * Tests trade from the item shop's pages and the merchant's window to the gem shop's tiers and the
 * gem balance. Shops are placed from script text, so a test can place the same source again and
 * load a saved record into the copy. A gem shop first refreshes its pool, then lists offers that
 * are turned back into stacks. The gem balance is kept in cloud storage, for which a fake is
 * installed.
 */
#include "HeroTest.h"

#include "game/core/trade/CurrencyService.h"
#include "game/core/trade/GemShop.h"
#include "game/core/trade/ItemShop.h"
#include "game/ui/screens/UIItemShopScreen.h"
#include "game/world/saving/PlayerRecords.h"

namespace Velmorian {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

class TradeTest : public HeroTest {
protected:
    // Two tiers cover the filters: gear of differing level, a key, and in the second tier an id
    // that the offers must leave out.
    GemShop& MakeGemShop() {
        return *Place(R"(object "Gems" { GemShop { levelRange = 2, itemTiers = {
            { items = items.stacks { "royal_elixir", "short_sword", "bandit_sabre", "knights_sword", "pass_key" } },
            { items = { { id = 9999, stackSize = 1 }, items.stack("wolf_pelt", 5) } },
        } } })")
                    .GetComponent<GemShop>();
    }

    // The pool is refreshed first, since level, tier and owned keys may have changed since the
    // last look. Names are read without a check, so an offer has to refer to an item the database
    // knows.
    static std::vector<std::string> Offers(GemShop& shop) {
        shop.UpdateItemPool();
        std::vector<std::string> names;
        for (const GemShop::Item offer : shop.Items()) {
            const ItemStack stack = shop.GetItemStack(offer);
            names.push_back(stack.itemType == ItemType::Usable ? ItemDatabase::GetUsable(stack.id)->name
                                                               : ItemDatabase::GetEquipable(stack.id)->name);
        }
        return names;
    }
};

TEST_F(TradeTest, AShopKeepsWhatItIsSoldAndRoundsPricesDown) {
    const std::string source = "object 'Stall' { ItemShop { buyValue = 1.5, sellValue = 0.3, maxSlotsPerPage = 2, "
                               "pages = { { items = { {}, items.stack('wolf_pelt', 3) } } } } }";
    ItemShop& shop = *Place(source).GetComponent<ItemShop>();
    UsableItem pelt = Usable("wolf_pelt");
    pelt.goldPrice = 7;
    // 7 * 1.5 = 10.5 is cut to 10, and 7 * 0.3 = 2.1 to 2.
    EXPECT_EQ(shop.BuyPrice(pelt), 10);
    EXPECT_EQ(shop.SellPrice(pelt), 2);
    // Worked out in double, 0.7 of 10 falls just short of 7 and would pay 6.
    const ItemShop& fair = *Place("object 'Fair' { ItemShop { sellValue = 0.7 } }").GetComponent<ItemShop>();
    pelt.goldPrice = 10;
    EXPECT_EQ(fair.SellPrice(pelt), 7);
    pelt.goldPrice = 7;

    // The fists are refused although a slot is free. The pelt then takes the empty first slot,
    // which makes stacks of 1 and 3 and fills the page, so the ring is refused as well.
    EXPECT_FALSE(shop.AddEquipableItem(Gear("fists")));
    EXPECT_TRUE(shop.AddUsableItem(pelt));
    EXPECT_FALSE(shop.AddEquipableItem(Gear("copper_ring")));
    // Slot 1 holds a usable item, so asking for an equipable there removes nothing. The next call
    // sets that stack from 3 to 2.
    shop.DestroyItem(ItemType::Equipable, 0, 1);
    shop.ChangeUsableItemStackSize(2, 0, 1);

    // Placed from the same source, this shop starts with the original stock, so the stacks checked
    // below must come from the record.
    ItemShop& reloaded = *Place(source).GetComponent<ItemShop>();
    reloaded.Load(*shop.Save(SavePass::Passive));
    EXPECT_THAT(reloaded.Pages()[0].items,
                ElementsAre(ItemStack{ItemType::Usable, pelt.id, 1}, ItemStack{ItemType::Usable, pelt.id, 2}));
}

TEST_F(TradeTest, AMerchantOpensOneWindowAfterAConversationThatAgreedToTrade) {
    GameObject& merchant = Place("object 'Trader' { ItemShop {}, Merchant { shopUITemplate = 'ui/shop_window' } }");
    // Plays one conversation and returns the shop windows present a tick after its end. OpenShop
    // is sent between start and end, as an answer within the talk would be.
    const auto talk = [&](bool agree) {
        merchant.SendMessage("OnConversationStart");
        if (agree) merchant.SendMessage("OpenShop");
        merchant.SendMessage("OnConversationEnd");
        Tick();
        return Scenes::FindAll<UIItemShopScreen>();
    };
    EXPECT_EQ(talk(false).size(), 0u);
    EXPECT_EQ(talk(true).size(), 1u);
    const auto windows = talk(true);
    ASSERT_EQ(windows.size(), 1u) << "agreeing again while it is open opens no second window";
    EXPECT_EQ(windows[0]->BoundShop(), merchant.GetComponent<ItemShop>());

    windows[0]->Close();
    // A talk without agreement must not act on the consent given in an earlier one.
    EXPECT_EQ(talk(false).size(), 0u);
    EXPECT_EQ(talk(true).size(), 1u);
}

TEST_F(TradeTest, TheGemShopOffersOpenTiersAndGearNearThePlayersLevel) {
    GemShop& bare = *Place("object 'Bare' { GemShop {} }").GetComponent<GemShop>();
    // With no tiers there is nothing to move up to, so the tier stays at 0.
    bare.IncreaseItemTier();
    EXPECT_THAT(Offers(bare), testing::IsEmpty());
    EXPECT_EQ(bare.Save()->currentTier, 0);

    GemShop& shop = MakeGemShop();
    EXPECT_THAT(Offers(shop), ElementsAre("royal_elixir", "short_sword", "bandit_sabre", "pass_key"));
    // Two levels above the sabre is the edge of levelRange 2, so the sabre stays on offer while
    // the short sword drops out and the knight's sword comes in.
    Hero().SetLevel(Gear("bandit_sabre").requiredLevel + 2);
    shop.DestroyItem(0, 0);
    // There is no tier 7, so this changes nothing; the call before it removes the elixir.
    shop.DestroyItem(7, 0);
    // Three steps with two tiers show that the counter stops at 2.
    for (int i = 0; i < 3; ++i) shop.IncreaseItemTier();
    EXPECT_THAT(Offers(shop), ElementsAre("bandit_sabre", "knights_sword", "pass_key", "wolf_pelt"));
    EXPECT_EQ(shop.Save()->currentTier, 2);
    EXPECT_THAT([&] { shop.GetItemStack(-1, 0); }, ThrowsMessage<std::out_of_range>("Item tier is out of range"));
    EXPECT_THAT([&] { shop.GetItemStack(0, 99); }, ThrowsMessage<std::out_of_range>("Item index is out of range"));
}

TEST_F(TradeTest, LoadingTheGemShopDropsOwnedKeysAndDistrustsCounts) {
    GemShop& shop = MakeGemShop();
    const auto record = shop.Save();
    FakeCloud::Install();
    Pack().AddUsableItem(Usable("pass_key").id, 1);
    // A shop made while the key is already in the pack does not offer it.
    EXPECT_THAT(Offers(MakeGemShop()), ElementsAre("royal_elixir", "short_sword", "bandit_sabre"));

    // Counts that are negative, huge or meant for a third tier must not upset the offers, and tier
    // 99 opens no more than the two that exist. Loading null afterwards leaves this state alone.
    record->itemCountPerTier = {-4, 1'000'000'000, 3};
    record->currentTier = 99;
    shop.Load(record.get());
    shop.Load(nullptr);
    EXPECT_THAT(Offers(shop), ElementsAre("royal_elixir", "short_sword", "bandit_sabre", "wolf_pelt"));
}

TEST_F(TradeTest, GemsLiveInTheCloudAndExchangeAtTheServicesRate) {
    // Without a service the write is ignored and the balance reads 0.
    CurrencyService::SetGems(5);
    EXPECT_FALSE(CurrencyService::IsAvailable());
    EXPECT_EQ(CurrencyService::Gems(), 0);

    FakeCloud& cloud = FakeCloud::Install();
    cloud.values["Player.Gems"] = -7;
    EXPECT_EQ(CurrencyService::Gems(), 0) << "a stored debt is no balance";
    std::vector<int> balances;
    CurrencyService::Instance()->GemValueChanged.Add(&Hero(), [&](int gems) { balances.push_back(gems); });
    // A negative amount is raised to 0 before it is stored and announced, hence the first balance
    // of 0.
    CurrencyService::SetGems(-5);
    CurrencyService::SetGems(8);
    EXPECT_THAT(balances, ElementsAre(0, 8));
    EXPECT_EQ(cloud.GetInt("Player.Gems", 0), 8);

    // At a rate of 2.5, 3 gems give 7.5 and so 7 gold, and 11 gold give 4.4 and so 4 gems. A rate
    // of 0 must give 0 both ways, without dividing by it.
    for (const auto& [rate, gold, gems] : {std::tuple{2.5f, 7, 4}, {0.0f, 0, 0}}) {
        // The old service goes first, so that the exchange below uses the rate of the one placed
        // next.
        DestroyNow(CurrencyService::Instance());
        Place(fmt::format("object 'Bank' {{ CurrencyService {{ exchangeRate = {} }} }}", rate));
        EXPECT_EQ(CurrencyService::ExchangeGemsToGold(3), gold);
        EXPECT_EQ(CurrencyService::ExchangeGoldToGems(11), gems);
    }
}

}
}
