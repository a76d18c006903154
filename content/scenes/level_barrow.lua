-- The barrow behind the bandits' camp. The key to the chief's chamber lies in the crypt.

local doors, travel, loot, items = require "lib/doors", require "lib/travel", require "lib/loot", require "lib/items"
local at = require("lib/scenery/vaults").at
local spawns, maps = require "lib/spawns", require "lib/maps"

-- The bandits come as the hero enters the barrow: one spawner in its middle reaches every vault.
local CENTRE = at(7.5, 8.5)

--- A bandit of the barrow: { template, name, column, row, yaw }. The barrow is cleared once and for all.
local function guard(template, name, column, row, yaw)
  local place = at(column, row)
  return { template, name = name, position = { place[1] - CENTRE[1], 0, place[3] - CENTRE[3] }, yaw = yaw, keep_place = true }
end

return scene "Level_Barrow" {
  require "lib/game_scene" {
    id = "barrow", spawn = "Entrance",
    spawns = { Entrance = { position = at(6, 15.7) }, Hall = { position = at(8.7, 8.8), yaw = 180 } },
  },
  object "Map Marker" {
    position = maps.barrow.corner(),
    StandardMapMarker {
      fastTravelGroup = maps.barrow.group, localMapTexture = "maps/barrow", pixelsPerMeter = maps.barrow.pixelsPerMetre,
      positionOnWorldMap = maps.valley.pixel { 54, 126 },
    },
  },
  maps.trigger { name = "Entrance Travel", position = at(6, 15.7), id = 4 },
  maps.trigger { name = "Hall Travel", position = at(8.7, 7.3), id = 5 },
  maps.no_travel { name = "Chief's Chamber", position = at(7, 2.5, 3), size = { 20, 6, 16 } },
  require "lib/barrow/scenery",
  object "No Horses" { DisableHorseInScene {} },

  travel.portal { name = "Valley Portal", position = at(6, 17.35), scene = "Level_Rerod_Map", spawn = "Barrow" },
  travel.checkpoint { name = "Hall Waystone", position = at(8.7, 7.3), radius = 4, cooldown = 0 },
  doors.door { id = "chief_door", name = "Chief's Door", position = at(7, 6.4), key = items.id.crypt_key },
  loot.pickup { id = "crypt_key", position = at(14, 6, 1), item = "crypt_key" },

  loot.chest {
    id = "store_chest", name = "Store Chest", position = at(0.8, 8.4), yaw = 90,
    items = { { "health_potion", 3 }, { "energy_potion", 2 }, "stoneskin_draught", "steel_shoulders" },
  },
  loot.chest {
    id = "chief_chest", name = "Chief's Chest", position = at(5.2, 0.9), yaw = 170, grand = true,
    items = { "knights_sword", "steel_helmet", "steel_torso", "hunter_torso", "adept_torso", "sealed_letter", { "gold", 300 } },
  },
  loot.gold { id = "hoard", position = at(8.7, 1.35), min = 80, max = 140 },

  spawns.spawner {
    id = "barrow_bandits", name = "Barrow Bandits", position = CENTRE, spawn = 50, despawn = 60, combat = 48,
    guard("bandit_brute", "Doorkeeper", 9, 13, 270), guard("bandit", "Dicer", 9, 14, 90),
    guard("bandit", "Hall Guard", 6.4, 8.6, 100), guard("bandit_cutthroat", "Hall Lurker", 5.2, 7.3, 130),
    guard("bandit", "Quartermaster", 1.4, 9, 90),
    guard("bandit_cutthroat", "Grave Robber", 14.4, 8, 90), guard("bandit_brute", "Grave Breaker", 14, 6.7, 190),
    guard("bandit_archer", "Store Archer", 2.2, 8.2, 90),
    guard("bandit_chief", "Chief", 7, 1.7, 180),
  },
}
