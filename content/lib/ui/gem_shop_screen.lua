-- The shop that travels with the player, paid in gold or in gems, and the exchange of gems for gold.

local P, ui, parts = require "lib/palette", require "lib/ui", require "lib/ui/item_parts"

local theme, icons = ui.theme, ui.icons
local SHOP, EXCHANGE = "UIGlobalItemShopScreen", "UIGoldExchangeScreen"
local AMOUNTS = { 10, 50, 100 }

local slot = parts.priced_slot(UIGemShopSlot)

local function balance(name, sprite)
  return ui.row(name) {
    width = 130, height = 44, sprite = theme.sprites.inset, padding = { left = 10, right = 12 },
    ui.icon { sprite = sprite, color = P.white, size = 26 },
    ui.text "Amount" { flex = 1, text = "0", align = "Right", bold = true, wrap = false, color = P.flame },
  }
end

local exchangeButtons, exchangeRows = {}, {}
for i, gems in ipairs(AMOUNTS) do
  local name = gems .. " Gems"
  exchangeButtons[i] = ref(name)
  exchangeRows[i] = ui.button(name) { text = "Exchange " .. gems .. " Gems" }
end

return {
  ui.screen(SHOP) {
    state = UIGemShopScreen {
      menuStateMachine = ref "Menus", dialogBox = ref "UIDialogBox", playerGoldText = ref "Your Gold/Amount",
      playerGemsText = ref "Your Gems/Amount", pageText = ref "Page", details = ref "Details",
      goldExchangeButton = ref "Gold Exchange", transactionButton = ref "Buy", itemSlotTemplate = ref "Slot Template",
      itemSlotRoot = ref "Slots", numberOfSlots = 15, transactionSoundGroup = "item_take",
      onShowGoldExchangeScreen = ui.push(EXCHANGE),
    },
    ui.window {
      title = "Gem Shop", width = 800, height = 600, onClose = call(SHOP, "Close"), closeKey = "Escape",
      header = ui.row { width = 272, spacing = 12, balance("Your Gold", icons.coin), balance("Your Gems", icons.gem) },
      ui.row {
        spacing = 16,
        ui.column {
          width = parts.GRID_WIDTH, spacing = 12,
          parts.grid { name = "Slots", slot },
          ui.spacer(),
          parts.pager(SHOP, "ShowPreviousItems", "ShowNextItems"),
        },
        ui.column {
          flex = 1, spacing = 12,
          parts.details { flex = 1, hint = "Select an offer to see what it does and what it costs." },
          ui.row {
            spacing = 12,
            ui.button "Gold Exchange" { flex = 1, text = "Gems for Gold", onClick = call(SHOP, "ShowGoldExchangeScreen") },
            ui.button "Buy" { flex = 1, text = "Buy", primary = true, onClick = call(SHOP, "MakeTransaction") },
          },
        },
      },
    },
  },
  ui.screen(EXCHANGE) {
    state = UIGoldExchangeScreen {
      stackFlags = "DrawOnly", dialogBox = ref "UIDialogBox", goldLabel = ref "Your Gold/Amount",
      gemsLabel = ref "Your Gems/Amount", exchangeButtons = exchangeButtons, exchangeAmounts = AMOUNTS, onGoBack = ui.pop(),
    },
    ui.popup {
      width = 460, spacing = 14,
      ui.heading "Title" { text = "Gems for Gold", color = theme.accent, fontSize = 40, height = 56, align = "Center" },
      ui.rule {},
      ui.row { height = 44, spacing = 16, align = "Center", balance("Your Gold", icons.coin), balance("Your Gems", icons.gem) },
      exchangeRows,
      ui.button "Close" { text = "Back", onClick = call(EXCHANGE, "GoBack"), shortcut = "Escape" },
    },
  },
}
