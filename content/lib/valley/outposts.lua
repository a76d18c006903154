-- What is built beyond the village: the bandits' camp, the old landmarks and the two ways out.

local P, landscape, at = require "lib/palette", require "lib/scenery/landscape", require "lib/valley/places"
local fences, nature = require "lib/scenery/fences", require "lib/scenery/nature"
local toward = landscape.toward

local CAMP_RADIUS = 17

local function camp(land)
  local function around(path, heading, distance, turn)
    return land.place("props/" .. path, toward(at.camp, heading, distance), heading + (turn or 180))
  end
  local function palisade(from, to)
    local corners = {}
    for step = 0, 12 do corners[step + 1] = toward(at.camp, from + (to - from) * step / 12, CAMP_RADIUS) end
    return fences.palisade(land, corners)
  end
  land.paint({ at.camp }, 25, P.mix(P.path, P.soil, 0.45))
  land.reserve(at.camp, CAMP_RADIUS + 4)
  return {
    palisade(38, 194), palisade(218, 374),
    around("camp/watchtower", 178, 13, 20), around("camp/campfire", 296, 5.5),
    around("camp/red_tent", 306, 12.5), around("camp/tent", 258, 12.5), around("camp/tent", 342, 12.5), around("camp/tent", 95, 12.5),
    around("goods/crates", 62, 14), around("goods/barrels", 125, 14), around("goods/table", 135, 9, 90),
    around("camp/weapon_rack", 235, 13.5), around("goods/woodpile", 150, 14.5),
    map({ 193, 219, 13, 39 }, function(heading) return around("camp/standard", heading, CAMP_RADIUS + 1, 0) end),
    map({ 197, 215 }, function(heading) return around("camp/torch", heading, CAMP_RADIUS + 3) end),
  }
end

local function barrow(land)
  land.reserve(at.barrow, 13)
  land.paint({ toward(at.barrow, 180, 3) }, 11, P.mix(P.stone, P.path, 0.4))
  local function before(path, x, z) return land.place("props/" .. path, { at.barrow[1] + x, at.barrow[2] - z }, x * 20, 2) end
  return {
    land.place("props/ruins/barrow_mouth", at.barrow, 180),
    before("camp/torch", -3.4, 2.6), before("camp/torch", 3.4, 2.6),
    before("ruins/column", -5.5, 9), before("ruins/broken_column", 5, 9), before("ruins/broken_column", -7, 15),
    before("ruins/column", 3.8, 16), before("ruins/rubble", 6.5, 11),
  }
end

local function den(land)
  local random = rng(12)
  land.paint({ at.den }, 11, P.mix(P.soil, P.moss, 0.3))
  land.reserve(at.den, 13)
  return {
    map({ 255, 290, 325, 0, 35 }, function(heading) return land.place(nature.boulder(random), toward(at.den, heading, 10.5), heading) end),
    map({ 40, 170, 280 }, function(heading) return land.place("props/camp/bones", toward(at.den, heading, 3.5), heading) end),
  }
end

local function stone_circle(land)
  local random = rng(14)
  land.reserve(at.stones, 13)
  land.tint(at.stones, 9, P.alpha(P.meadow, 0.5))
  return map({ 0, 50, 100, 150, 200, 245, 320 }, function(heading)
    return land.place(nature.standing_stone(random), toward(at.stones, heading, 7 + random(-0.4, 0.4)), heading + random(-12, 12))
  end)
end

local function great_tree(land, place, leaves, height)
  local kind = { name = "Great Tree", bark = P.bark, leaves = leaves, height = height, girth = height / 17, spread = height * 0.36, boughs = 6 }
  return land.place(nature.broadleaf(rng(height), kind), place, 0, height * 0.6)
end

return function(land)
  land.paint({ at.crossroads }, 10, P.path)
  land.reserve(at.crossroads, 10)
  land.reserve(at.cliff, 17)
  land.reserve(at.start, 14)
  return {
    camp(land), barrow(land), den(land), stone_circle(land),
    land.place("props/goods/plundered_cart", at.ambush, 25, 9),
    great_tree(land, { -12, 38 }, P.mix(P.autumn, P.red, 0.35), 17),
    great_tree(land, at.island, P.rose, 9),
    -- At the crossroads the way parts for the High Pass, the bandits' camp and the barrow, and the village.
    land.place(require "lib/scenery/signpost" {
      { "The High Pass", landscape.heading(at.crossroads, { -28, 52 }) }, { "Barrow", landscape.heading(at.crossroads, { -2, 42 }) },
      { "Rerod", landscape.heading(at.crossroads, { -17, 2 }) },
    }, { -9, 22 }, 0),
    land.place("props/ruins/broken_tower", { at.cliff[1] + 2, at.cliff[2] - 8 }, 130),
    land.place("props/ruins/gatehouse", at.gate, 180, 15),
  }
end
