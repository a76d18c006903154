-- One 500-metre tile of the highlands, as a scene of its own: its ground, its trees, the water of the river, and the
-- landmarks, roads and signposts of the places on it.
--
--   return require "lib/world/tile" (-2, 5)     -- content/scenes/highlands_x-2_z5.lua

local P = require "lib/palette"
local landscape, nature = require "lib/scenery/landscape", require "lib/scenery/nature"
local at, world = require "lib/world/places", require "lib/world/land"
local settlements, signpost = require "lib/world/settlements", require "lib/scenery/signpost"
local landmarks = require "lib/world/landmarks"

local HALF, CELL = at.TILE / 2, 5
local WATER_LEVEL = world.WATER_LEVEL

--- The places, and what the signposts on the way there call them. A signpost stands 12 m out on the road that leaves a
--- place, or `sign` metres for one walled in, so that it stands outside the gate.
local PLACES = {
  { at = at.ford, name = "Ford", title = "The Ford" },
  { at = at.forest, name = "Forest", title = "Greywood" },
  { at = at.town, name = "Town", title = "Market of Aldmere" },
  { at = at.fort, name = "Fort", title = "Bandit Fort", sign = 31 },
  { at = at.hunting, name = "Hunting", title = "Hunting Grounds" },
  { at = at.beast, name = "Beast", title = "Beast's Lair" },
  { at = at.dragon, name = "Dragon", title = "Dragon's Lair" },
}

--- What the signposts call the place at this point of a road, if it is one: the road from the pass begins at its foot.
local function named(point)
  if point == at.arrival then return "The High Pass" end
  for _, place in ipairs(PLACES) do
    if place.at == point then return place.title end
  end
end

--- How far from the place at this point of a road its signposts stand.
local function reach(point)
  for _, place in ipairs(PLACES) do
    if place.at == point then return place.sign or 12 end
  end
  return 12
end

local function reversed(road)
  local back = {}
  for i = #road, 1, -1 do back[#back + 1] = road[i] end
  return back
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

  -- High up, where the ground is rock, a road is worn into stony grit.
  local GRIT, ROCKY = P.mix(P.path, P.rock, 0.55), world.look.rockAbove
  for _, road in ipairs(world.roads) do
    local points, rocky = {}, false
    local function paint()
      if #points > 1 then land.paint(points, 5, rocky and GRIT or P.path) end
    end
    for _, point in ipairs(landscape.curve(road, 4)) do
      if inside(point, cx, cz, 12) then
        local high = world.height(point[1], point[2]) > ROCKY
        if high ~= rocky and #points > 0 then
          local last = points[#points]
          paint()
          points = { last }
        end
        rocky = high
        points[#points + 1] = here(point)
      end
    end
    paint()
  end

  -- A signpost on every road where it leaves a place, naming the next place that way and the road's end beyond it.
  for _, road in ipairs(world.roads) do
    for _, way in ipairs { road, reversed(road) } do
      for i = 1, #way - 1 do
        local heading = named(way[i]) and landscape.heading(way[i], way[i + 1])
        -- Beside the road on its right, held by the tile it stands on, which for a place by a seam may be the next one.
        local post = heading and landscape.toward(way[i], heading + 20, reach(way[i]))
        if post and holds(post, tx, tz) then
          local ahead = {}
          for j = i + 1, #way do ahead[#ahead + 1] = named(way[j]) end
          local boards = { { ahead[1], heading }, ahead[#ahead] ~= ahead[1] and { ahead[#ahead], heading } or nil }
          things[#things + 1] = land.place(signpost(boards), here(post), 0, 2)
        end
      end
    end
  end

  for i, place in ipairs(PLACES) do
    if holds(place.at, tx, tz) then
      local spot = here(place.at)
      land.reserve(spot, 24)
      things[#things + 1] = object(place.name) { position = land.position(spot), landmarks.build(place.name, i) }
      if place.name == "Beast" then things[#things + 1] = require "lib/world/beasts_lair" (land, spot) end
      if place.name == "Fort" then things[#things + 1] = require "lib/world/fort_band" (land, spot) end
      things[#things + 1] = require "lib/world/errands" (place.name, land, spot)
    end
  end

  -- What stands at a place reaches some 45 metres from its middle, over the seam for a place near one.
  for i, place in ipairs(PLACES) do
    if inside(place.at, cx, cz, 50) then things[#things + 1] = settlements.build(place.name, land, here(place.at), place.at, i, HALF) end
  end
  if inside(at.arrival, cx, cz, 50) then things[#things + 1] = settlements.build("Pass", land, here(at.arrival), at.arrival, #PLACES + 1, HALF) end
  things[#things + 1] = require "lib/world/hunting" (tx, tz, land)

  local forest = landscape.distance({ cx, cz }, at.forest) < 600
  -- Nothing grows within the ring of old stones, which is loaded on its own.
  if inside(at.shrine, cx, cz, 14) then land.reserve(here(at.shrine), 14) end
  -- The Greywood's heart is close-set with pines and birches over bushes and fallen wood, before the trees further out.
  if forest then
    things[#things + 1] = land.scatter { seed = (tx + 11) * 37 + tz, at = here(at.forest), radius = 240, tries = 2200, spacing = 5.5,
      choose = function(spot, random)
        if world.from_river(spot[1] + cx, spot[2] + cz) < 40 or land.slope(spot) > 0.6 then return nil end
        local pick = random()
        if pick < 0.2 then return nature.bush(random) elseif pick < 0.28 then return nature.deadwood(random) end
        return (pick < 0.62 and nature.pine or pick < 0.85 and nature.birch or nature.oak)(random)
      end }
  end

  things[#things + 1] = land.scatter { seed = (tx + 7) * 31 + tz, at = { 0, 0 }, radius = HALF * 1.4, tries = forest and 700 or 300, spacing = 9,
    choose = function(spot, random)
      local x, z = spot[1] + cx, spot[2] + cz
      if world.from_river(x, z) < 40 then return nil end
      -- Where it is too high or steep for trees, on the walls and the mountain, the rock breaks through.
      local slope = land.slope(spot)
      if land.height(spot) > 60 or slope > 0.6 then
        if random() > 0.3 then return nil end
        return (slope > 0.9 and random() < 0.3 and nature.boulder or nature.rock)(random)
      end
      -- Out on the open ground the trees stand apart, among bushes and stones.
      local near = forest and landscape.distance({ x, z }, at.forest) < 420
      if not near then
        local pick = random()
        if pick < 0.3 then return nature.bush(random) elseif pick < 0.38 then return nature.rock(random) elseif pick < 0.7 then return nil end
      end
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
