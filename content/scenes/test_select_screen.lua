-- The developers' list of sandbox scenes. Each returns here with Escape.

local P, ui = require "lib/palette", require "lib/ui"

local TESTS = {
  { "Training dummies", "Sandbox_Dummies" },
  { "Pickups, experience and activation", "Sandbox_Triggers" },
  { "Logging scripts", "Sandbox_Logging" },
  { "Unsupported components", "Sandbox_Unsupported" },
  { "Scene loader", "Sandbox_Scene_Loader" },
  { "Respawn and selection", "Sandbox_Spawns" },
  { "Profiles and saves", "Sandbox_Saves" },
  { "Simulated touch input", "Sandbox_Input" },
  { "Root motion", "Sandbox_Root_Motion" },
  { "Arena", "Sandbox_Arena" },
  { "Combat", "Sandbox_Combat" },
  { "Controls and widgets", "Sandbox_Controls" },
  { "Doors, gates and portals", "Sandbox_Travel" },
  { "Item icons", "Sandbox_Icons" },
  { "Items", "Sandbox_Items" },
  { "Motion", "Sandbox_Motion" },
  { "Wardrobe", "Sandbox_Wardrobe" },
  { "Workshop", "Sandbox_Workshop" },
  { "Click to move", "Sandbox_Click_To_Move" },
  { "Half resolution", "Sandbox_Half_Resolution" },
  { "Archery", "Sandbox_Archery" },
  { "Dragon", "Sandbox_Dragon" },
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
