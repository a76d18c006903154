-- The merchant's window: the stock to buy from, or the bag to sell from, with each item's price in gold.

local P, ui, parts = require "lib/palette", require "lib/ui", require "lib/ui/item_parts"
local icons = ui.icons

local SCREEN = "UIItemShopScreen"

local slot = ui.slot "Slot Template" {
  blocks = true, active = false,
  UIItemShopSlot {
    root = ref "Item", selectedOverlay = ref "Selection", itemIcon = ref "Item", itemStackSize = ref "Count",
    goldPriceIcon = ref "Coin", gemsPriceIcon = ref "Gem", itemPrice = ref "Price",
  },
  ui.icon "Item" {
    inset = 3, color = P.white, active = false, parts.count(),
    ui.row "Price Tag" {
      left = 0, top = 0, height = 20, fit = "width", spacing = 2,
      ui.icon "Coin" { size = 16, sprite = icons.coin },
      ui.icon "Gem" { size = 16, sprite = icons.coin, color = P.sky, active = false },
      ui.text "Price" { fontSize = 16, bold = true, shadow = true, wrap = false, fit = "width", color = P.flame },
    },
  },
  ui.selection {},
}

local function tab(text, mode)
  return ui.tab(mode) { text = text, flex = 1, tab = UIItemShopTab { content = mode } }
end

return ui.menus {
  order = 1, start = SCREEN,
  ui.screen(SCREEN) {
    state = UIItemShopScreen {
      dialogBox = ref "UIDialogBox", playerGoldText = ref "Gold", pageText = ref "Page", details = ref "Details",
      transactionButton = ref "Trade", goldExchangeButton = ref "Exchange", transactionSoundGroup = "item_take",
      itemSlotTemplate = ref "Slot Template", itemSlotRoot = ref "Slots", numberOfSlots = 20, tabs = { ref "Buy", ref "Sell" },
    },
    ui.window {
      title = "Trade", width = 800, height = 544, header = ui.purse {}, onClose = call(SCREEN, "Close"), closeKey = "Escape",
      ui.row {
        spacing = 16,
        ui.column {
          width = parts.GRID_WIDTH, spacing = 12,
          ui.row { tab("Buy", "Buy"), tab("Sell", "Sell") },
          parts.grid { name = "Slots", slot },
          parts.pager(SCREEN, "ShowPreviousItems", "ShowNextItems"),
        },
        ui.column {
          flex = 1, spacing = 12,
          parts.details { flex = 1, hint = "Select an item to see what it does and what it costs." },
          ui.row {
            ui.button "Exchange" { flex = 1, text = "Gems to Gold", onClick = call(SCREEN, "ShowGoldExchangeScreen") },
            ui.button "Trade" { flex = 1, text = "Buy", primary = true, onClick = call(SCREEN, "MakeTransaction") },
          },
        },
      },
    },
  },
  ui.dialogBox(),
}
