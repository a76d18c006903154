-- The touch controls driven from the scene: the hero walks ahead on the stick and jumps once, as a thumb would make
-- him.

local stage = require "lib/sandbox/stage"

return scene "Sandbox_Input" {
  require "lib/game_scene" { id = "sandbox_input", testing = true },
  require "lib/scenery/daylight",
  stage.yard(80), stage.escape,
  object "Thumb" { SimulateInput { MoveInput = { 0, 1 }, Jump = true } },
}
