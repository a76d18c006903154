-- What grows and lies wherever nothing else does. It comes last, and keeps out of all that is reserved.

local P, landscape, at = require "lib/palette", require "lib/scenery/landscape", require "lib/valley/places"
local nature = require "lib/scenery/nature"

local MIDDLE = { 0, 0 }
local groves = landscape.noise(8, 30)

local function is_meadow(land, place)
  local height = land.height(place)
  return height > 1.1 and height < 26 and land.slope(place) < 0.55
end

local function trees(land)
  local function wood(place, radius, tries, pines)
    land.tint(place, radius * 1.2, P.alpha(P.moss, 0.75))
    return land.scatter { seed = tries, at = place, radius = radius, tries = tries, spacing = 5, choose = function(spot, random)
      if is_meadow(land, spot) then return (random() < pines and nature.pine or random() < 0.8 and nature.oak or nature.birch)(random) end
    end }
  end
  return {
    wood(at.woods, 48, 330, 0.55), wood({ 4, 112 }, 24, 60, 0.9), wood({ 92, 100 }, 26, 70, 0.9), wood({ 108, -70 }, 24, 55, 0.2),
    land.scatter { seed = 1, at = MIDDLE, radius = 150, tries = 950, spacing = 6, choose = function(spot, random)
      local grove = groves(spot[1], spot[2])
      if is_meadow(land, spot) and (grove > 0.4 or random() < 0.1) then
        return (grove > 0.62 and nature.birch or random() < 0.75 and nature.oak or nature.pine)(random)
      end
    end },
    land.scatter { seed = 2, at = MIDDLE, radius = 185, tries = 2300, spacing = 5, choose = function(spot, random)
      if landscape.distance(MIDDLE, spot) > 124 and land.height(spot) < 30 and land.slope(spot) < 0.8 and random() < 0.6 then
        return nature.pine(random)
      end
    end },
  }
end

local function undergrowth(land)
  local function on_meadow(seed, place, radius, tries, kind)
    return land.scatter { seed = seed, at = place, radius = radius, tries = tries, spacing = 1.5, choose = function(spot, random)
      return is_meadow(land, spot) and kind(random)
    end }
  end
  return {
    on_meadow(3, MIDDLE, 140, 420, nature.bush), on_meadow(4, MIDDLE, 140, 170, nature.rock),
    on_meadow(5, at.woods, 48, 220, nature.bush), on_meadow(6, at.woods, 48, 110, nature.deadwood),
    land.scatter { seed = 7, at = MIDDLE, radius = 155, tries = 1300, spacing = 5, choose = function(spot, random)
      local height = land.height(spot)
      return height > 1 and height < 12 and land.slope(spot) > 0.7 and nature.boulder(random)
    end },
  }
end

local function water_plants(land)
  local weed = require("props/lakeside").weed
  local function in_lake(seed, tries, lowest, highest, kind)
    return land.scatter { seed = seed, at = at.lake, radius = 46, tries = tries, spacing = 1, choose = function(spot, random)
      local height = land.height(spot)
      return height > lowest and height < highest and (highest < -1 or groves(spot[1] * 3, spot[2] * 3) > 0) and kind(random)
    end }
  end
  return {
    in_lake(8, 900, -0.5, 0.2, nature.reeds),
    map(in_lake(9, 500, -2.2, -0.7, nature.lilies), function(pads)
      return with(pads, { position = { pads.position[1], 0, pads.position[3] } })
    end),
    in_lake(10, 260, -9, -2.6, function() return weed end),
    in_lake(11, 50, -9, -3, nature.rock),
  }
end

local function horizon()
  local random, peaks = rng(5), {}
  for i = 1, 16 do
    local place = landscape.toward(MIDDLE, i * 22.5 + random(-6, 6), random(300, 345))
    peaks[i] = with(nature.peak(random, random(90, 150)), { position = { place[1], 0, place[2] }, rotation = { 0, random(0, 45), 0 } })
  end
  return peaks
end

local function bound(x, z, yaw, width)
  return object "Bound" { static = true, position = { x, 60, z }, rotation = { 0, yaw, 0 }, BoxCollider { size = { width, 130, 2 } } }
end

--- Unseen walls a little way up the mountains, for whoever manages to scramble there. The northern one leaves the way
--- up the pass open from the gate to its portal, and another closes the pass behind the portal.
local function bounds()
  local walls = {}
  for i = 1, 7 do
    local place = landscape.toward(MIDDLE, i * 45, i % 2 == 0 and 152 or 172)
    walls[i] = bound(place[1], place[2], i * 45, 200)
  end
  local west, east = -68, -34
  walls[8] = bound((west - 100) / 2, 152, 0, west + 100)
  walls[9] = bound((east + 100) / 2, 152, 0, 100 - east)
  walls[10] = bound(-62, 178, 0, 76)
  return walls
end

return function(land)
  return { trees(land), undergrowth(land), water_plants(land), horizon(), bounds() }
end
