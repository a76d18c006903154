-- The highlands behind the High Pass: a world of tiles from lib/world/, streamed around the hero.

local P, at, world = require "lib/palette", require "lib/world/places", require "lib/world/land"
local landscape, maps = require "lib/scenery/landscape", require "lib/maps"
local ARRIVAL = require("lib/dialogue/highlands").arrival
local A = require "lib/animator"
local PAN_TIME = 6

local function ground(place, lift)
  return { place[1], world.height(place[1], place[2]) + (lift or 0.1), place[2] }
end

--- A volume that only the hero and his horse meet.
local function zone(name, place, size, ...)
  return object(name) {
    position = ground(place, size[2] / 2 - 2), layer = "Interactable",
    BoxCollider { size = size, trigger = true }, ...,
  }
end

local places = {
  Ford = at.ford, Greywood = at.forest, Aldmere = at.town, ["Bandit Fort"] = at.fort, ["Hunting Grounds"] = at.hunting,
  ["Beast's Lair"] = at.beast, ["Dragon's Lair"] = at.dragon,
}
-- The travel point of each place (data/fast_travel), which opens when the hero reaches it.
local TRAVEL = at.travel

--- Where the spawners, the travel points and the map's markers of each place go.
local function anchors()
  local marks = {}
  for name, place in sorted_pairs(places) do
    marks[#marks + 1] = object(name) {
      position = ground(place),
      object "Spawner" { position = { 18, 0, 12 } },
      maps.trigger { position = { TRAVEL.offset[1], 0, TRAVEL.offset[2] }, radius = 8, id = TRAVEL.ids[name] },
      object "Map Marker" {},
    }
  end
  return object "Places" { marks }
end

--- The hero arrives at a place's travel point, and at the pass from the valley.
local function spawn_points()
  local spawns = {
    Pass = { position = ground(at.arrival), yaw = 10 },
    Aldmere = { position = ground({ at.town[1] - 30, at.town[2] - 30 }), yaw = 45 },
  }
  for name, place in pairs(places) do
    spawns[name] = spawns[name] or { position = ground(TRAVEL.at(place)) }
  end
  return spawns
end

-- The pan shows the lair from the road up from the hunting grounds, drifting towards it.
local pan_from = { 555, 1720 }

return scene "Level_Highlands" {
  require "lib/game_scene" {
    id = "highlands",
    spawns = spawn_points(),
    spawn = "Pass",
    streamed = require "lib/world/streaming" {
      prefix = "Highlands", tiles = { at.WEST, at.EAST, at.SOUTH, at.NORTH }, size = at.TILE,
      ring = { prefix = "Far", tiles = { at.WEST, at.EAST, at.SOUTH, at.NORTH }, size = at.TILE },
    },
  },
  -- The highlands are seen far, so the haze begins further out than in the valley.
  instance(require "lib/scenery/daylight") { Environment { fogStart = 120, fogEnd = 1150 } },
  with(require("lib/travel").portal {
    name = "Pass Portal", position = ground({ at.arrival[1], at.arrival[2] - 40 }), yaw = 180, scene = "Level_Rerod_Map", spawn = "Pass",
  }, { ObjectToMove {} }),
  anchors(),
  maps.trigger { name = "Pass Travel", position = ground(at.arrival), radius = 8, id = TRAVEL.pass },
  -- Coming up the pass ends the way through the gate and sets the hero on the road to Aldmere.
  zone("Pass Arrival", at.arrival, { 40, 20, 40 },
    RunLuaCode { condition = ARRIVAL.condition, luaCode = ARRIVAL.lua }, RedirectTriggerEvent { onTriggerEnter = call(".", "RunLua") }),
  -- The map stands at the true place of its picture's north-west corner, and moves with the world.
  object "Map Marker" {
    position = maps.highlands.corner(),
    StreamingMapMarker {
      fastTravelGroup = maps.highlands.group, localMapTexture = "maps/highlands", pixelsPerMeter = maps.highlands.pixelsPerMetre,
      positionOnWorldMap = maps.valley.pixel { -46, 134 },
    },
  },

  -- Above the tree line the air is clear and the sky deeper; below, the summer haze comes back.
  zone("Mountain Air", at.dragon, { 520, 120, 520 }, Skyboxchangefog { otherSkybox = "skies/mountain" }),
  object "Mountain Foot" {
    ChangeFogVisibility {},
    map({ 0, 90, 180, 270 }, function(heading)
      local place = landscape.toward(at.dragon, heading, 330)
      local across = heading % 180 == 0
      return zone("Edge", place, { across and 660 or 20, 120, across and 20 or 660 },
        Skyboxchangefog { otherSkybox = "skies/summer" }, RedirectTriggerEvent { onTriggerEnter = call("..", "EnableFog") })
    end),
  },

  object "Dragon's Lair Pan" {
    position = ground(pan_from, 14), rotation = { -8, landscape.heading(pan_from, at.dragon), 0 },
    -- The view glides towards the lair for six seconds; the clip's last moment hands the hero his camera back, and a
    -- pan cut short some other way still gives it back within eight.
    Animator { controller = AnimatorController { layers = { A.layer "Base" {
      A.state "Still" { clip = AnimationClip { length = 1, tracks = {} } },
      A.state "Panning" { clip = AnimationClip { length = PAN_TIME, tracks = {}, events = { { PAN_TIME - 0.1, "OnCameraPanFinished" } } } },
      A.go("Still", "Panning", "Pan", { blend = 0 }),
      A.go("Panning", "Still", nil, { exit = 1, blend = 0 }),
    } } } },
    CameraPan {
      panTrigger = "Pan", maxDuration = PAN_TIME + 2,
      cameraPrfab = object "Pan Camera" { Camera { fieldOfView = 50 }, MoveInRelativeDirection { direction = { 0, 0.1, 1 }, speed = 9 } },
    },
    object "Pan Trigger" {
      position = { 0, -12, 0 }, layer = "Interactable",
      BoxCollider { size = { 40, 8, 6 }, trigger = true }, RedirectTriggerEvent { onTriggerEnter = call("..", "PlayCameraPan") },
    },
  },

  -- The stone circle of the Greywood is only loaded while the hero is near it.
  object "Shrine Streamer" {
    position = ground(at.shrine, 0), layer = "Interactable",
    BoxCollider { size = { 90, 30, 90 }, trigger = true }, ColliderStreamer { sceneName = "Highlands_Shrine", unloadTimer = 5 },
  },
}
