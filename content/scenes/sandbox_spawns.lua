-- Fighters on demand: a stone that calls a bandit and comes back when it has fallen, and one that wakes a pack.

local P, stage = require "lib/palette", require "lib/sandbox/stage"

return scene "Sandbox_Spawns" {
  require "lib/game_scene" { id = "sandbox_spawns", testing = true },
  require "lib/scenery/daylight",
  stage.yard(80), stage.escape,
  stage.zone("Respawn Stone", { -4, 1, 6 }, { 2, 2, 2 }, AIRespawnTest { title = "Call a bandit", templates = { ref "Bandit Template" } },
    stage.marker("Red Post", { 0, -1, 0 }, P.rose)),
  instance "characters/bandit" { name = "Bandit Template", active = false, position = { -4, 0, 18 } },
  stage.zone("Selection Stone", { 4, 1, 6 }, { 2, 2, 2 }, AISelectionTest { title = "Wake the wolves", aiRoot = ref "Wolves" },
    stage.marker("Grey Post", { 0, -1, 0 }, P.stone)),
  object "Wolves" { active = false, instance "characters/wolf" { position = { 8, 0, 24 } } },
}
