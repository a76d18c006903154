-- Equipment on the left, the bag on the right, and the selected item between them.

local P, ui, parts = require "lib/palette", require "lib/ui", require "lib/ui/item_parts"

local theme, icons = ui.theme, ui.icons
local SCREEN, SLOTS_PER_PAGE = "UIInventoryScreen", 20
local SHARED = { selectedOverlay = ref "Selection", dragIcon = ref "Drag Icon" }
-- A mouse double-clicks and a finger double-taps.
local HINT = "Select an item to see what it does.\n\nDrag it to equip or move it.\nDouble-%s it to use it."

--- Laid out like a body, three to a row: object name, slot type and glyph.
local EQUIPMENT = {
  { "shoulders", "Shoulders" }, { "helmet", "Helmet" }, { "necklace", "Neckless" },
  { "weapon", "Weapon", icons.sword }, { "torso", "Torso" }, { "shield", "Shield" },
  { "spare_weapon", "QuickSwapWeapon", icons.swap }, { "trousers", "Trousers" }, { "gloves", "Gloves" },
  { "quiver", "Quiver" }, { "boots", "Boots" }, { "ring", "Ring" },
  { "primary_usable", "PrimaryUsable", icons.potion }, { "secondary_usable", "SecondaryUsable", icons.potion }, { "mount", "Mount" },
}

local STATS = {
  { "MaxHealth", "Health", "{0}" }, { "PhysicalDamage", "Damage", "{0}" }, { "Armor", "Armor", "{0} ({1}%)" },
  { "CriticalChance", "Critical", "{0}%" },
  { "MaxEnergy", "Energy", "{0}" }, { "MagicalDamage", "Magic Dmg", "{0}" }, { "MagicResistance", "Magic Res", "{0} ({1}%)" },
  { "BlockReduction", "Block", "{0}%" },
}

local statData = TextAsset { text = "<Stats>" .. table.concat(map(STATS, function(stat)
  return ([[<Stat type="%s" content="&lt;color=#b3b0a6>%s&lt;/color>\n%s"/>]]):format(table.unpack(stat))
end)) .. "</Stats>" }

local function picture(name, spec)
  return ui.image(name)(with({ inset = 3, blocks = true, preserveAspect = true }, spec))
end

local function equipSlot(entry)
  return ui.slot(entry[1]) {
    ui.icon "Glyph" { inset = 15, sprite = entry[3] or icons[entry[1]], color = P.alpha(theme.dim, 0.3) },
    picture(entry[1], { UIInventoryEquipSlot(with(SHARED, { equipType = entry[2], placeholder = ref "Glyph" })) }),
  }
end

local itemSlots, itemSlotRefs = {}, {}
for i = 1, SLOTS_PER_PAGE do
  itemSlots[i] = ui.slot { picture("Slot " .. i, { UIInventoryItemSlot(with(SHARED, { stackSizeText = ref "Count" })), parts.count() }) }
  itemSlotRefs[i] = ref("Slot " .. i)
end

local equipment = ui.column "Equipment" {
  width = 3 * (parts.CELL + parts.GAP) - parts.GAP, spacing = 12,
  ui.node "Class" {
    height = 84,
    ui.button "Previous Class" { left = 0, top = 0, icon = icons.left, onClick = call(SCREEN, "ShowPreviousPlayerClass") },
    ui.icon "Class Icon" { top = 0, size = 60, color = P.white },
    ui.heading "Class Name" { bottom = -4, height = 28, fontSize = 22, align = "Center" },
    ui.button "Next Class" { right = 0, top = 0, icon = icons.right, onClick = call(SCREEN, "ShowNextPlayerClass") },
  },
  parts.grid { name = "equip_slots", columns = 3, map(EQUIPMENT, equipSlot) },
}

local stats = ui.well "Statistics" {
  height = 114,
  ui.grid {
    columns = 4, cell = { 0, 50 }, spacing = 2, padding = 6,
    ui.text "Statistic" {
      active = false, fontSize = 19, lineSpacing = 0.92, rich = true, bold = true, wrap = false, align = "Center",
      UIInventoryStatField { statContentText = ref "." },
    },
  },
}

local bag = ui.column "Bag" {
  width = parts.GRID_WIDTH, spacing = 12,
  ui.row {
    ui.tab { text = "Items", flex = 1, tab = UIInventoryItemTab { content = "Usable" } },
    ui.tab { text = "Gear", flex = 1, tab = UIInventoryItemTab { content = "Equipable" } },
  },
  parts.grid { itemSlots },
  parts.pager(SCREEN, "ShowPreviousInventoryPage", "ShowNextInventoryPage"),
  ui.spacer(),
  ui.well "Drop" {
    height = 114, blocks = true, UIInventoryDropSlot {},
    ui.icon { top = 18, size = 44, sprite = icons.drop, color = theme.dim },
    ui.text { bottom = 16, height = 28, text = "Drag here to drop", fontSize = 19, color = theme.dim, align = "Center" },
  },
}

return ui.screen(SCREEN) {
  state = UIInventoryScreen {
    menuStateMachine = ref "Menus", dialogBox = ref "UIDialogBox", statData = statData, statFieldTemplate = ref "Statistic",
    classIcon = ref "Class Icon", className = ref "Class Name", goldField = ref "Gold", details = ref "Details",
    inventoryPage = ref "Page", dropSlot = ref "Drop", itemSlots = itemSlotRefs, itemTabs = { ref "Items", ref "Gear" },
    equipSlots = map(EQUIPMENT, function(entry) return ref(("equip_slots/%s/%s"):format(entry[1], entry[1])) end),
  },
  ui.window {
    title = "Inventory", header = ui.purse {}, onClose = call(SCREEN, "Close"),
    ui.row {
      spacing = 16,
      ui.column {
        flex = 1, spacing = 12,
        ui.row {
          flex = 1, spacing = 16, equipment,
          parts.details { flex = 1, hint = { keys = HINT:format "click", touch = HINT:format "tap" } },
        },
        stats,
      },
      bag,
    },
  },
  ui.selection { inset = -3 },
  ui.icon "Drag Icon" { size = 80, color = P.white, active = false },
}
