-- The developers' list of sandbox scenes. Each returns here with Escape.

local P, ui = require "lib/palette", require "lib/ui"

local TESTS = {
  { "Training dummies", "Sandbox_Dummies" },
  { "Pickups, experience and activation", "Sandbox_Triggers" },
  { "Logging scripts", "Sandbox_Logging" },
  { "Unsupported components", "Sandbox_Unsupported" },
  { "Scene loader", "Sandbox_Scene_Loader" },
  { "Respawn and selection", "Sandbox_Spawns" },
}

return scene "test_select_screen" {
  instance "boot/services" {},
  object "Camera" { position = { 0, 2, -6 }, Camera {}, AudioListener {} },
  ui.canvas "Tests" {
    ui.image "Backdrop" { color = P.shade(P.ink, 0.85) },
    ui.node "List" {
      ImmediateGui { buttonSprite = ui.theme.sprites.button, pressedSprite = ui.theme.sprites.primary, textColor = ui.theme.text, fontSize = 22 },
      TestSelectScreen { tests = map(TESTS, function(each) return { name = each[1], scene = each[2] } end) },
    },
  },
}
