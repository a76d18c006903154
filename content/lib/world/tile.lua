-- One 500-metre tile of the highlands, as a scene of its own: its ground, its trees, the water of the river, and the
-- landmarks, roads and signposts of the places on it.
--
--   return require "lib/world/tile" (-2, 5)     -- content/scenes/highlands_x-2_z5.lua

local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"
local landscape, nature, masonry = require "lib/scenery/landscape", require "lib/scenery/nature", require "lib/scenery/masonry"
local at, world = require "lib/world/places", require "lib/world/land"
local settlements = require "lib/world/settlements"

local HALF, CELL = at.TILE / 2, 5
local WATER_LEVEL = world.WATER_LEVEL

--- What marks each place from afar, and what the signposts on the way there call it.
local PLACES = {
  { at = at.ford, name = "Ford", title = "The Ford", tower = 14 },
  { at = at.forest, name = "Forest", title = "Greywood", tower = 18 },
  { at = at.town, name = "Town", title = "Market of Aldmere", tower = 26 },
  { at = at.fort, name = "Fort", title = "Bandit Fort", tower = 22 },
  { at = at.hunting, name = "Hunting", title = "Hunting Grounds", tower = 16 },
  { at = at.beast, name = "Beast", title = "Beast's Lair", tower = 18 },
  { at = at.dragon, name = "Dragon", title = "Dragon's Lair", tower = 30 },
}

local function tower(seed, height, color)
  local random = rng(seed)
  return prop.new("Landmark", {
    shapes = { masonry.tower(random, 3.6, math.floor(height / 1.2), color), S.lathe { position = { 0, height - 1.2, 0 }, profile = { { 4.6, 0 }, { 0, 6 } }, sides = 12, colors = { P.tile, P.tile } } },
    prop.post(3.6, height),
  })
end

-- The board is as long as its name; the name is read only on the road beside it, not through the hills from afar.
local function signpost(title)
  local width = math.max(1.9, 0.4 + 0.13 * #title)
  local middle = width / 2 - 0.25
  return object "Signpost" {
    static = true,
    MeshRenderer { mesh = S.mesh {
      prop.slab({ 0.16, 2.4, 0.16 }, { 0, 0, 0 }, P.bark),
      prop.slab({ width, 0.42, 0.08 }, { middle, 1.8, 0.1 }, P.wood),
    } },
    prop.post(0.12, 2.4),
    object "Name" {
      position = { middle, 1.95, 0.16 }, rotation = { 0, 180, 0 },
      TextMesh { text = title, size = 0.22, color = P.parchment, reach = 24 },
    },
  }
end

local function holds(place, tx, tz)
  local px, pz = at.tile_of(place)
  return px == tx and pz == tz
end

local function inside(place, cx, cz, margin)
  return math.abs(place[1] - cx) < HALF + margin and math.abs(place[2] - cz) < HALF + margin
end

return function(tx, tz)
  local name = string.format("Highlands_x%d_z%d", tx, tz)
  local cx, cz = (tx + 0.5) * at.TILE, (tz + 0.5) * at.TILE
  local land = landscape.new(at.TILE, CELL, function(x, z) return world.height(x + cx, z + cz) end)
  local function here(place) return { place[1] - cx, place[2] - cz } end
  local things = {}

  for _, road in ipairs(world.roads) do
    local points = {}
    for _, point in ipairs(landscape.curve(road, 4)) do
      if inside(point, cx, cz, 12) then points[#points + 1] = here(point) end
    end
    if #points > 1 then land.paint(points, 5, P.path) end
    -- A signpost where each road leaves its first place, naming the place at its end.
    local from, to = road[1], road[#road]
    if holds(from, tx, tz) then
      local title = "The High Pass"
      for _, place in ipairs(PLACES) do if place.at == to then title = place.title end end
      local heading = landscape.heading(from, road[2])
      things[#things + 1] = land.place(signpost(title), landscape.toward(here(from), heading, 14), heading, 2)
    end
  end

  for i, place in ipairs(PLACES) do
    if holds(place.at, tx, tz) then
      local spot = here(place.at)
      land.reserve(spot, 24)
      things[#things + 1] = object(place.name) { position = land.position(spot), tower(i, place.tower, P.stone) }
      if place.name == "Beast" then things[#things + 1] = require "lib/world/beasts_lair" (land, spot) end
      if place.name == "Fort" then things[#things + 1] = require "lib/world/fort_band" (land, spot) end
    end
  end

  -- What stands at a place reaches some 45 metres from its middle, over the seam for a place near one.
  for i, place in ipairs(PLACES) do
    if inside(place.at, cx, cz, 50) then things[#things + 1] = settlements.build(place.name, land, here(place.at), place.at, i, HALF) end
  end
  things[#things + 1] = require "lib/world/hunting" (tx, tz, land)

  local forest = landscape.distance({ cx, cz }, at.forest) < 600
  things[#things + 1] = land.scatter { seed = (tx + 7) * 31 + tz, at = { 0, 0 }, radius = HALF * 1.4, tries = forest and 700 or 160, spacing = 9,
    choose = function(spot, random)
      local x, z = spot[1] + cx, spot[2] + cz
      if world.from_river(x, z) < 40 or land.height(spot) > 60 or land.slope(spot) > 0.6 then return nil end
      local near = forest and landscape.distance({ x, z }, at.forest) < 420
      if not near and random() > 0.5 then return nil end
      return (random() < 0.6 and nature.pine or random() < 0.7 and nature.oak or nature.birch)(random)
    end }

  return scene(name) {
    object(name) {
      position = { cx, 0, cz },
      SceneSplitManager { sceneName = name },
      StreamingDataCollector { id = name },
      FOceanController { ocean = ref "River" },
      with(land.terrain(world.look), {
        TerrainSectorMaterialEnforcer {
          materialTemplate = "materials/highland_ground", sectorCount = { at.EAST - at.WEST + 1, at.NORTH - at.SOUTH + 1 },
          sectorPosition = { tx - at.WEST, tz - at.SOUTH },
        },
      }),
      -- Switched on by the ocean controller when the tile arrives; its surface shows only where the land is lower.
      object "River" {
        active = false, position = { 0, WATER_LEVEL, 0 }, Ocean {},
        object "Surface" { active = false, OceanGrid { size = { at.TILE, at.TILE }, shallow = P.water, deep = P.deep } },
      },
      object "Things" { StreamingEventHandler {}, things },
    },
  }
end
