-- The builders that every screen is made of; docs/ui.md describes them.

local ui = { theme = require "lib/ui/theme", icons = require "lib/ui/icons" }
for _, part in ipairs { "lib/ui/nodes", "lib/ui/controls", "lib/ui/windows" } do
  for name, builder in pairs(require(part)) do ui[name] = builder end
end
return ui
