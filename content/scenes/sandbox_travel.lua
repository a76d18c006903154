-- A door of each kind and a gate across z = 8, and behind the hero a portal that leads back here by way of
-- Sandbox_Crossroads, Sandbox_Relay and Sandbox_Return.
local doors, travel = require "lib/doors", require "lib/travel"
local items, loot = require "lib/items", require "lib/loot"

return scene "Sandbox_Travel" {
  require("lib/sandbox/stage").escape,
  require "lib/game_scene" {
    id = "sandbox_travel", testing = true,
    spawns = { Start = { position = { 0, 0, 0 } }, Return = { position = { 6, 0, -4 }, yaw = 270 } },
  },
  require "lib/scenery/daylight",
  require "lib/scenery/lawn"(120),

  doors.door { id = "plain_door", name = "Plain Door", position = { 0, 0, 8 } },
  doors.door { id = "locked_door", name = "Locked Door", position = { -6, 0, 8 }, key = items.id.crypt_key },
  loot.pickup { id = "key", position = { -9, 0, 2 }, item = "crypt_key" },
  -- The hero has the potion, but only a quest item turns in a lock.
  doors.door { id = "potion_door", name = "Potion Door", position = { -12, 0, 8 }, key = items.id.health_potion },
  doors.gate { id = "gate", position = { 8, 0, 8 }, key = "Sandbox.Gate" },
  travel.portal { position = { 0, 0, -8 }, scene = "Sandbox_Crossroads", spawn = "Return" },

  -- A local map of the lawn, as a streamed world would mark itself, though here the origin never moves.
  object "Map Marker" {
    position = { -20, 0, 20 }, StreamingMapMarker { localMapTexture = "maps/sandbox_travel", pixelsPerMeter = 8, positionOnWorldMap = { 400, 400 } },
  },

  -- Switched on, it only logs that it is obsolete.
  object "Old Settings Loader" { active = false, LoadProfilePrefsOnStart {} },
}
