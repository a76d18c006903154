-- The dragon alone on a wide yard, asleep forty metres ahead of the hero.

local stage = require "lib/sandbox/stage"

return scene "Sandbox_Dragon" {
  require "lib/game_scene" { id = "sandbox_dragon", testing = true },
  require "lib/scenery/daylight",
  stage.yard(200), stage.escape,
  instance "characters/dragon" { position = { 0, 0, 40 }, rotation = { 0, 180, 0 } },
}
