-- Everything that a game scene shows over the world. Later screens are drawn over earlier ones.

local ui = require "lib/ui"

return ui.menus {
  start = "UIInterface",
  require "lib/ui/hud",
  require "lib/ui/inventory_screen",
  require "lib/ui/skill_screen",
  require "lib/ui/stats_screen",
  require "lib/ui/quest_log",
  require "lib/ui/world_map_screen",
  require "lib/ui/gem_shop_screen",
  require "lib/ui/game_menus",
  ui.loadingBox(),
  ui.dialogBox(),
}
