-- The valley of Rerod, where the game begins. lib/valley/ holds its parts.

local at, valley = require "lib/valley/places", require "lib/valley/scenery"
local doors, travel, water, items = require "lib/doors", require "lib/travel", require "lib/water", require "lib/items"
local land, toward = valley.land, require("lib/scenery/landscape").toward

local function waystone(name, place)
  return travel.checkpoint { name = name, position = land.position(place), radius = 6 }
end

return scene "Level_Rerod_Map" {
  require "lib/game_scene" {
    id = "valley",
    spawns = {
      Start = { position = land.position(at.start, 0.05), yaw = 8 },
      Barrow = { position = land.position(toward(at.barrow, 180, 8), 0.05), yaw = 190 },
      Pass = { position = land.position({ -47, 150 }, 0.05), yaw = 190 },
    },
  },
  valley.objects,

  water.volume { id = "lake", name = "Lake Water", surface = { at.lake[1], 0, at.lake[2] }, size = { 100, 12, 100 }, ocean = ref "Lake" },
  water.edge { name = "Pier's End", position = { at.pier[1] + 20, at.pier_height, at.pier[2] }, yaw = 90, width = 3, level = 0, water = ref "Lake Water" },

  waystone("Village Waystone", { -23.5, -27 }),
  waystone("Crossroads Waystone", { -19, 26 }),
  waystone("Barrow Waystone", { 45.5, 106 }),
  travel.portal { name = "Barrow Portal", position = land.position(at.barrow, 0.1), yaw = 180, scene = "Level_Barrow", spawn = "Entrance" },
  travel.portal { name = "High Pass Portal", position = land.position({ -56, 166 }, 0.1), yaw = 20, scene = "Level_Highlands", spawn = "Pass" },
  doors.gate {
    id = "pass_gate", position = land.position(toward(at.gate, 180, 1.6)), key = items.get("pass_key").fields.worldMapKeyID,
    tip = "The High Pass is closed to all who do not carry its key.",
  },

  require "lib/valley/finds",
  require "lib/valley/inhabitants",
}
