-- Every item's icon, to be looked at.
local ui, items = require "lib/ui", require "lib/items"

return scene "Sandbox_Icons" {
  require("lib/sandbox/stage").escape,
  ui.canvas { ui.panel { ui.grid {
    columns = 16, cell = { 0, 74 }, spacing = 4, padding = 8,
    map(items.all, function(item) return ui.slot(item.key) { ui.image { sprite = item.fields.inventoryIcon, inset = 4, preserveAspect = true } } end),
  } } },
}
