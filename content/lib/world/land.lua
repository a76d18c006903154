-- The ground of the highlands: rolling hills, a river valley, a mountain for the dragon and walls at the world's rim.
-- One height function serves every tile, so that neighbours agree along their seams.

local P, landscape, at = require "lib/palette", require "lib/scenery/landscape", require "lib/world/places"
local ramp, sqrt, min, abs = landscape.ramp, math.sqrt, math.min, math.abs

local hills, swell, ripple = landscape.noise(11, 260), landscape.noise(12, 90), landscape.noise(13, 18)
local crags = landscape.noise(14, 55)

local function distance(place, x, z)
  return sqrt((x - place[1]) ^ 2 + (z - place[2]) ^ 2)
end

--- How far a point lies from the river's middle line.
local function from_river(x, z)
  local nearest = math.huge
  for i = 1, #at.river - 1 do
    local a, b = at.river[i], at.river[i + 1]
    local dx, dz = b[1] - a[1], b[2] - a[2]
    local t = math.max(0, min(1, ((x - a[1]) * dx + (z - a[2]) * dz) / (dx * dx + dz * dz)))
    nearest = min(nearest, sqrt((x - a[1] - t * dx) ^ 2 + (z - a[2] - t * dz) ^ 2))
  end
  return nearest
end

local west, east = at.WEST * at.TILE, (at.EAST + 1) * at.TILE
local south, north = at.SOUTH * at.TILE, (at.NORTH + 1) * at.TILE

local function height(x, z)
  local ground = 14 + 16 * hills(x, z) + 5 * swell(x, z) + 0.6 * ripple(x, z)
  -- The dragon's mountain is ridged, and its top a shelf for the lair.
  local ridge = 1 - abs(crags(x, z))
  local from_top = distance(at.dragon, x, z)
  ground = ground + 140 * ramp(430, 30, from_top) * (0.7 + 0.45 * ridge * ridge * ramp(25, 90, from_top))
  ground = ground + 20 * ramp(260, 90, distance(at.fort, x, z))
  local river = from_river(x, z)
  ground = ground + (2 - ground) * ramp(70, 14, river)
  -- Nobody leaves: steep walls of ridged rock rise inside the rim, but for the pass down from the valley, whose
  -- shoulders open out into the highlands.
  local pass = 200 * ramp(72, 28, abs(x - at.arrival[1]))
  local rim = min(x - west, east - x, north - z, z - south + pass)
  local crest = 1 - abs(crags(x * 1.8 + 700, z * 1.8))
  return ground + ramp(120, 0, rim) * (62 + 48 * crest * crest)
end

local ROADS = {
  { at.arrival, { 40, 300 }, at.ford, { 210, 780 }, at.town },
  { at.town, { -10, 1100 }, at.forest, { -470, 1330 }, at.fort },
  { at.town, { 390, 1250 }, at.hunting },
  { at.hunting, { 300, 1700 }, at.beast },
  { at.hunting, { 560, 1740 }, at.dragon },
}

local WATER_LEVEL = 3.2

return {
  height = height, roads = ROADS, from_river = from_river, WATER_LEVEL = WATER_LEVEL,
  --- The colours of the ground, near and far.
  look = {
    grass = P.grass, dryGrass = P.meadow, sand = P.sand, rock = P.mix(P.rock, P.slate, 0.25), snow = P.shade(P.snow, 0.94),
    sandBelow = WATER_LEVEL + 0.6, rockAbove = 56, snowAbove = 130, pathTexelsPerMetre = 1,
  },
}
