-- The window of a chest or a loot bag.

local P, ui, parts = require "lib/palette", require "lib/ui", require "lib/ui/item_parts"

local SCREEN = "UIItemContainerScreen"

local slot = ui.slot "Slot Template" {
  blocks = true, active = false,
  UIItemContainerSlot { root = ref "Item", selectedOverlay = ref "Selection", itemIcon = ref "Item", itemStackSize = ref "Count" },
  ui.icon "Item" { inset = 3, color = P.white, active = false, parts.count() },
  ui.selection {},
}

local function tab(text, mode)
  return ui.tab(mode) { text = text, flex = 1, tab = UIItemContainerTab { content = mode } }
end

return ui.menus {
  order = 1, start = SCREEN,
  ui.screen(SCREEN) {
    state = UIItemContainerScreen {
      dialogBox = ref "UIDialogBox", quantityPopup = ref "UIQuantityPopup", playerGoldText = ref "Gold", pageText = ref "Page",
      details = ref "Details", transactionButton = ref "Move", moveAllButton = ref "Move All", transactionSoundGroup = "item_take",
      itemSlotTemplate = ref "Slot Template", itemSlotRoot = ref "Slots", numberOfSlots = 20, tabs = { ref "Take", ref "Give" },
    },
    ui.window {
      title = "Loot", width = 800, height = 544, header = ui.purse {}, onClose = call(SCREEN, "Close"), closeKey = "Escape",
      ui.row {
        spacing = 16,
        ui.column {
          width = parts.GRID_WIDTH, spacing = 12,
          ui.row { tab("Container", "Take"), tab("Your Bag", "Give") },
          parts.grid { name = "Slots", slot },
          parts.pager(SCREEN, "ShowPreviousItems", "ShowNextItems"),
        },
        ui.column {
          flex = 1, spacing = 12,
          parts.details { flex = 1, hint = "Select an item to see what it does." },
          ui.row {
            ui.button "Move" { flex = 1, text = "Take", onClick = call(SCREEN, "MoveSelectedItem") },
            ui.button "Move All" { flex = 1, text = "Take All", primary = true, onClick = call(SCREEN, "MoveAllItems") },
          },
        },
      },
    },
  },
  ui.quantityPopup(),
  ui.dialogBox(),
}
