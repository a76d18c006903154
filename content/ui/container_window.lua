-- The window of a chest or a loot bag.

local ui, parts = require "lib/ui", require "lib/ui/item_parts"

local SCREEN = "UIItemContainerScreen"

return ui.menus {
  order = 1, start = SCREEN,
  parts.trade_window {
    screen = SCREEN, title = "Loot", state = UIItemContainerScreen, tabClass = UIItemContainerTab,
    tabs = { { "Container", "Take" }, { "Your Bag", "Give" } },
    fields = { quantityPopup = ref "UIQuantityPopup", transactionButton = ref "Move", moveAllButton = ref "Move All" },
    slot = parts.slot(UIItemContainerSlot),
    hint = "Select an item to see what it does.",
    buttons = {
      ui.button "Move" { flex = 1, text = "Take", onClick = call(SCREEN, "MoveSelectedItem") },
      ui.button "Move All" { flex = 1, text = "Take All", primary = true, onClick = call(SCREEN, "MoveAllItems") },
    },
  },
  ui.quantityPopup(),
  ui.dialogBox(),
}
