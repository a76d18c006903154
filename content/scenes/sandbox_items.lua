-- One of everything that can be found, in a row across z = 6, and the authoring aids behind the hero.
local loot = require "lib/loot"

local function at(x) return { x, 0, 6 } end

return scene "Sandbox_Items" {
  require("lib/sandbox/stage").escape,
  require "lib/game_scene" { id = "sandbox_items", testing = true },
  require "lib/scenery/daylight",
  require "lib/scenery/lawn"(120),

  loot.chest { id = "chest", position = at(0), yaw = 180, items = { "garnet_ring", { "health_potion", 2 }, { "gold", 60 } } },
  loot.chest { id = "grand_chest", position = at(-4), yaw = 180, grand = true, items = { "dawnbringer", "sealed_letter", "pass_key" } },
  loot.gold { id = "gold", position = at(4), min = 25, max = 25 },
  loot.pickup { id = "key", position = at(7), item = "crypt_key" },
  loot.pickup { id = "sword", position = at(10), item = "bandit_sabre" },
  loot.pickup { id = "potion", position = at(13), item = "energy_potion", count = 2 },
  loot.plant { id = "heartbloom", position = at(-8), item = "heartbloom" },
  loot.plant { id = "starbell", position = at(-11), item = "starbell" },

  object "Figure Marker" { position = { -2, 0, -12 }, CharacterMarker {} },
  object "Volume Marker" {
    position = { 2, 1, -12 }, layer = "Interactable",
    BoxCollider { size = { 2, 2, 2 }, trigger = true }, SphereCollider { trigger = true }, TriggerMarker { drawSolidGizmo = false },
  },
  object "Mannequin" {
    position = { 0, 0, -12 }, FigureGenerator {},
    EditorAvatarGenerator { generator = ref ".", avatarTemplate = "avatars/templates/male", torso = "avatars/armor/adept_torso_male" },
  },
}
