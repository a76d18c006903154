-- The valley of Rerod, where the game begins. lib/valley/ holds its parts.

local at, valley = require "lib/valley/places", require "lib/valley/scenery"
local doors, travel, water, items = require "lib/doors", require "lib/travel", require "lib/water", require "lib/items"
local land, toward = valley.land, require("lib/scenery/landscape").toward

local maps = require "lib/maps"

-- Each waystone saves the game, and reaching it opens it to travel from the map. A traveller arrives on its road side.
local WAYSTONES = {
  -- Just up the lane from where a new game begins, where every way out of the village still runs together, so that
  -- the hero is saved in the first steps whether he turns to the square, the fields or the lake. A traveller arrives
  -- down the lane, where a new game begins.
  { id = 1, name = "Village Waystone", place = { -16, -88 }, radius = 8, arrival = "Village Road", side = 210 },
  { id = 2, name = "Crossroads Waystone", place = { -19, 26 }, arrival = "Crossroads", side = 160 },
  { id = 3, name = "Barrow Waystone", place = { 45.5, 106 }, arrival = "Barrow Road", side = 220 },
}

local function waystone(stone)
  return {
    travel.checkpoint { name = stone.name, position = land.position(stone.place), radius = stone.radius or 6 },
    maps.trigger { name = stone.name .. " Travel", position = land.position(stone.place), radius = stone.radius, id = stone.id },
  }
end

local function arrivals()
  local points = {
    Start = { position = land.position(at.start, 0.05), yaw = 8 },
    Barrow = { position = land.position(toward(at.barrow, 180, 8), 0.05), yaw = 190 },
    Pass = { position = land.position({ -47, 150 }, 0.05), yaw = 190 },
  }
  for _, stone in ipairs(WAYSTONES) do
    local beyond = (stone.radius or 6) + 2.5
    points[stone.arrival] = { position = land.position(toward(stone.place, stone.side, beyond), 0.05), yaw = stone.side + 180 }
  end
  return points
end

return scene "Level_Rerod_Map" {
  require "lib/game_scene" {
    id = "valley",
    spawns = arrivals(),
  },
  object "Map Marker" { position = maps.valley.corner(), WorldMapMarker { fastTravelGroup = 0, pixelsPerMeter = maps.valley.pixelsPerMetre } },
  maps.no_travel { name = "Bandit Camp", position = land.position(at.camp), size = { 52, 30, 44 } },
  valley.objects,

  water.volume { id = "lake", name = "Lake Water", surface = { at.lake[1], 0, at.lake[2] }, size = { 100, 12, 100 }, ocean = ref "Lake" },
  water.edge { name = "Pier's End", position = { at.pier[1] + 20, at.pier_height, at.pier[2] }, yaw = 90, width = 3, level = 0, water = ref "Lake Water" },

  map(WAYSTONES, waystone),
  travel.portal { name = "Barrow Portal", position = land.position(at.barrow, 0.1), yaw = 180, scene = "Level_Barrow", spawn = "Entrance" },
  travel.portal { name = "High Pass Portal", position = land.position({ -56, 166 }, 0.1), yaw = 20, scene = "Level_Highlands", spawn = "Pass" },
  doors.gate {
    id = "pass_gate", position = land.position(toward(at.gate, 180, 1.6)), key = items.get("pass_key").fields.worldMapKeyID,
    tip = "The High Pass is closed to all who do not carry its key.",
  },

  require "lib/valley/finds",
  require "lib/valley/inhabitants",
  require "lib/valley/bears",
  require "lib/valley/townsfolk",
  require "lib/valley/companions",
}
