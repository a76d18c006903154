-- What the inventory and the trade windows have in common.

local P, ui = require "lib/palette", require "lib/ui"

local theme, icons = ui.theme, ui.icons

local parts = { CELL = 68, GAP = 6, COLUMNS = 5 }
parts.GRID_WIDTH = parts.COLUMNS * (parts.CELL + parts.GAP) - parts.GAP

-- Under a faint bag, as the drop well has its arrow, so that the empty panel does not look unfinished.
local function hint_text(text, name)
  return ui.column(name or "Text") {
    inset = 10, spacing = 18,
    ui.spacer(),
    ui.icon { height = 64, size = 64, sprite = icons.bag, color = P.alpha(theme.dim, 0.45) },
    ui.text { fit = "height", text = text, fontSize = theme.smallSize, color = theme.dim, align = "Center" },
    ui.spacer(),
  }
end

--- The panel "Details", which shows `hint` while nothing is selected: one text, or { keys = text, touch = text } where
--- the mouse and the finger are told different things.
parts.details = ui.builder("hint", function(own, rest)
  local hint = type(own.hint) == "string" and hint_text(own.hint, "Hint") or ui.node "Hint" {
    ui.keysOnly { hint_text(own.hint.keys) }, ui.touchOnly { hint_text(own.hint.touch) },
  }
  return ui.well(with({
    name = "Details",
    UIItemDetails {
      content = ref "Item", placeholder = ref "Hint", itemIcon = ref "Picture", itemName = ref "Name", itemLevel = ref "Level",
      itemDescription = ref "Description", itemStats = ref "Effects",
    },
    hint,
    ui.column "Item" {
      inset = 14, spacing = 6, active = false,
      ui.node {
        height = 84,
        ui.image "Glow" { size = 120, sprite = theme.sprites.glow, color = P.alpha(P.gold, 0.16) },
        ui.icon "Picture" { size = 84, color = P.white },
      },
      ui.text "Name" { fontSize = 26, bold = true, shadow = true, align = "Center", lineSpacing = 0.9 },
      ui.text "Level" { fontSize = 19, bold = true, shadow = true, align = "Center", wrap = false },
      ui.rule {},
      ui.text "Effects" { fontSize = 20, rich = true, color = theme.good, align = "Top" },
      ui.text "Description" { fontSize = 19, color = theme.dim, align = "Top" },
    },
  }, rest))
end)

function parts.count()
  return ui.text "Count" { left = 2, right = 3, bottom = 0, height = 22, fontSize = 18, bold = true, shadow = true, wrap = false, align = "Right" }
end

function parts.grid(spec)
  return ui.grid(with({ columns = parts.COLUMNS, cell = { parts.CELL, parts.CELL }, spacing = parts.GAP }, spec))
end

--- Two arrows that send `previous` and `next` to the screen, around the text "Page".
function parts.pager(screen, previous, next)
  return ui.row "Pager" {
    height = theme.touch, align = "Center",
    ui.button "Previous Page" { icon = icons.left, onClick = call(screen, previous) },
    ui.text "Page" { width = 90, fontSize = 24, bold = true, align = "Center", wrap = false },
    ui.button "Next Page" { icon = icons.right, onClick = call(screen, next) },
  }
end

--- A slot of a trade window's grid, made by `slotClass` (a slot component's constructor); `fields` are its own
--- further fields and `children` lie over the item's picture, beside the count.
function parts.slot(slotClass, fields, children)
  local icon = { inset = 3, color = P.white, active = false, parts.count() }
  for _, child in ipairs(children or {}) do icon[#icon + 1] = child end
  return ui.slot "Slot Template" {
    blocks = true, active = false,
    slotClass(with({ root = ref "Item", selectedOverlay = ref "Selection", itemIcon = ref "Item", itemStackSize = ref "Count" }, fields or {})),
    ui.icon "Item"(icon),
    ui.selection {},
  }
end

--- A shop's slot, with the price in gold or in gems over the item's picture.
function parts.priced_slot(slotClass)
  return parts.slot(slotClass, { goldPriceIcon = ref "Price/Coin", gemsPriceIcon = ref "Price/Gem", itemPrice = ref "Price/Amount" }, {
    ui.row "Price" {
      left = 2, right = 2, top = 1, height = 20, spacing = 2, align = "Left",
      ui.icon "Coin" { size = 16, sprite = icons.coin, color = P.white },
      ui.icon "Gem" { size = 16, sprite = icons.gem, color = P.white },
      ui.text "Amount" { flex = 1, fontSize = 15, bold = true, shadow = true, wrap = false, color = P.flame },
    },
  })
end

--- The window of a chest, a bag or a merchant: `state` (the screen's component, given the fields that every trade
--- window has), a grid of `slot`s under one tab for each { text, mode } of `tabs` (made by `tabClass`), and the
--- details beside with `hint` above the row of `buttons`.
function parts.trade_window(spec)
  local screen = spec.screen
  local tabs, tabRefs = {}, {}
  for i, tab in ipairs(spec.tabs) do
    local text, mode = tab[1], tab[2]
    tabs[i] = ui.tab(mode) { text = text, flex = 1, tab = spec.tabClass { content = mode } }
    tabRefs[i] = ref(mode)
  end
  local state = with({
    dialogBox = ref "UIDialogBox", playerGoldText = ref "Gold", pageText = ref "Page", details = ref "Details",
    itemSlotTemplate = ref "Slot Template", itemSlotRoot = ref "Slots", numberOfSlots = 20, tabs = tabRefs,
    transactionSoundGroup = "item_take",
  }, spec.fields)
  return ui.screen(screen) {
    state = spec.state(state),
    ui.window {
      title = spec.title, width = 800, height = 544, header = ui.purse {}, onClose = call(screen, "Close"), closeKey = "Escape",
      ui.row {
        spacing = 16,
        ui.column {
          width = parts.GRID_WIDTH, spacing = 12,
          ui.row(tabs),
          parts.grid { name = "Slots", spec.slot },
          parts.pager(screen, "ShowPreviousItems", "ShowNextItems"),
        },
        ui.column {
          flex = 1, spacing = 12,
          parts.details { flex = 1, hint = spec.hint },
          ui.row(spec.buttons),
        },
      },
    },
  }
end

return parts
