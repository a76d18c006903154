-- The merchant's window: the stock to buy from, or the bag to sell from, with each item's price in gold.

local ui, parts = require "lib/ui", require "lib/ui/item_parts"

local SCREEN = "UIItemShopScreen"

return ui.menus {
  order = 1, start = SCREEN,
  parts.trade_window {
    screen = SCREEN, title = "Trade", state = UIItemShopScreen, tabClass = UIItemShopTab,
    tabs = { { "Buy", "Buy" }, { "Sell", "Sell" } },
    fields = { transactionButton = ref "Trade", goldExchangeButton = ref "Exchange" },
    slot = parts.priced_slot(UIItemShopSlot),
    hint = "Select an item to see what it does and what it costs.",
    buttons = {
      ui.button "Exchange" { flex = 1, text = "Gems to Gold", onClick = call(SCREEN, "ShowGoldExchangeScreen") },
      ui.button "Trade" { flex = 1, text = "Buy", primary = true, onClick = call(SCREEN, "MakeTransaction") },
    },
  },
  ui.dialogBox(),
}
