-- The valley's ground: rolling meadows in a ring of mountains, a lake, a cliff, and the roads between.
-- It gives a function, because whatever is placed on the land changes it.

local P, landscape, at = require "lib/palette", require "lib/scenery/landscape", require "lib/valley/places"
local ramp, sqrt, abs = landscape.ramp, math.sqrt, math.abs

local swell, ripple, crags = landscape.noise(1, 52), landscape.noise(2, 15), landscape.noise(3, 27)

local function distance(place, x, z)
  return sqrt((x - place[1]) ^ 2 + (z - place[2]) ^ 2)
end

local function meadows(x, z, broad, fine)
  return 4.8 + 2.6 * broad + 0.55 * fine
    + 8 * ramp(34, 6, distance(at.mill, x, z))
    + 4 * ramp(30, 5, distance(at.start, x, z + 12))
    + 5 * ramp(30, 8, distance(at.stones, x, z))
end

--- Sheer towards the lake, and a long slope on the far side.
local function cliff(x, z, fine)
  local from_top = distance(at.cliff, x, z) + 3 * fine
  local northern = ramp(2, 26, z - at.cliff[2])
  return 19 * ramp(28 + 32 * northern, 21 - 5 * northern, from_top)
end

local function carve_lake(height, x, z, fine)
  local from_middle = distance(at.lake, x, z) + 5 * crags(x, z) + fine
  height = height + (0.9 - height) * ramp(60, 40, from_middle)
  return height - 7.4 * ramp(42, 20, from_middle) + 8.2 * ramp(15, 3, distance(at.island, x, z) + fine)
end

--- Begins with a wall too steep to climb. A pass winds out of sight behind the gate.
local function mountains(x, z, broad, fine)
  local inside = (abs(x) ^ 3 + abs(z) ^ 3) ^ (1 / 3) - 136 + 5 * broad + 2.5 * fine
  if inside <= 0 then return 0 end
  local ridge = 1 - abs(crags(x, z))
  local height = 11 * ramp(0, 8, inside) + ramp(9, 50, inside) * (20 + 30 * ridge * ridge + 16 * broad) + fine * math.min(inside * 0.12, 3)
  if z < 0 then return height end
  local pass = at.gate[1] - 0.02 * math.max(z - 146, 0) ^ 2
  return height * ramp(8, 14 + height * 0.4, abs(x - pass))
end

local function height(x, z)
  local broad, fine = swell(x, z), ripple(x, z)
  local ground = meadows(x, z, broad, fine)
  if x > -20 and z < 45 then ground = carve_lake(ground, x, z, fine) end
  if x > 30 and z > -10 then ground = ground + cliff(x, z, fine) end
  return ground + mountains(x, z, broad, fine)
end

local MAIN_ROADS = {
  { { -23, -112 }, at.start, { -18, -82 }, at.village, { -22, -40 }, { -17, -20 }, { -17, 2 }, at.crossroads },
  { at.crossroads, { -2, 42 }, { 18, 52 }, { 28, 66 }, at.camp, { 44, 98 }, { 52, 110 }, { 54, 124 } },
  { at.crossroads, { -28, 52 }, { -26, 82 }, { -42, 108 }, at.gate, { -47, 152 }, { -60, 172 } },
}

local TRAILS = {
  { at.village, { -4, -56 }, { 4, -46 }, { 11, -44 } },
  { at.village, { -38, -58 }, { -52, -52 }, { -62, -42 } },
  { at.crossroads, { -40, 22 }, { -62, 34 }, { -82, 40 }, { -96, 56 } },
  { { 18, 52 }, { 44, 50 }, { 66, 64 }, { 90, 68 }, { 104, 54 }, { 100, 34 }, { 96, 22 } },
  { { -18, -82 }, { 8, -88 }, { 36, -84 }, { 62, -94 } },
}

return function()
  local land = landscape.new(384, 2, height)
  land.level(at.village, 24, 16, 4)
  land.level({ at.start[1], at.start[2] - 7 }, 7, 8, land.height(at.start) + 0.5)
  land.level(at.fields, 13, 10)
  land.level(at.mill, 6, 6)
  land.level(at.crossroads, 8, 10)
  land.level(at.camp, 19, 12)
  land.level(at.barrow, 9, 5, land.height { 52, 112 })
  land.level(at.gate, 10, 8, land.height { -44, 120 })
  land.level(at.den, 9, 8)
  land.level({ at.pier[1] - 2, at.pier[2] }, 2.5, 5, at.pier_height - 0.05)
  for _, trail in ipairs(TRAILS) do land.road(trail, 2.4, P.mix(P.path, P.meadow, 0.15)) end
  for _, road in ipairs(MAIN_ROADS) do land.road(road, 4, P.path) end
  return land
end
