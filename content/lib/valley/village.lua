-- The village, with its mill, its fields and the pier.

local P, landscape, at = require "lib/palette", require "lib/scenery/landscape", require "lib/valley/places"
local houses, fences, nature = require "lib/scenery/houses", require "lib/scenery/fences", require "lib/scenery/nature"
local toward = landscape.toward

-- Each stands at a heading and distance from the well, and faces it.
local HOUSES = {
  { heading = 32, distance = 19, width = 10, depth = 6.5, storeys = 2, roof = P.tile, paint = P.green, beside = "barrels" },
  { heading = 102, distance = 18, width = 7, depth = 5, roof = P.straw, paint = P.red, beside = "woodpile" },
  { heading = 142, distance = 21, width = 7.5, depth = 5, roof = P.tile, paint = P.blue, beside = "crates" },
  { heading = 208, distance = 20, width = 7, depth = 5.2, roof = P.straw, paint = P.teal, beside = "woodpile" },
  { heading = 250, distance = 19, width = 7, depth = 5.5, storeys = 2, roof = P.slate, paint = P.red, beside = "barrels" },
  { heading = 322, distance = 19, width = 8.5, depth = 5.5, roof = P.tile, paint = P.blue, beside = "crates" },
  { heading = 340, distance = 33, width = 6.8, depth = 5, roof = P.straw, paint = P.green, beside = "woodpile", facing = 95 },
  { heading = 183, distance = 58, width = 7, depth = 5, roof = P.slate, paint = P.green, beside = "woodpile" },
}

local function house(land, plan, seed)
  local place, yaw = toward(at.village, plan.heading, plan.distance), plan.facing or plan.heading + 180
  land.level(place, plan.width * 0.7, 4)
  land.paint({ place, toward(place, yaw, 11) }, 1.7, P.path)
  return {
    land.place(houses.new { seed = seed, width = plan.width, depth = plan.depth, roof = plan.roof, paint = plan.paint, storeys = plan.storeys }, place, yaw, plan.width * 0.85),
    land.place("props/goods/" .. plan.beside, toward(place, yaw + 80, plan.width / 2 + 1.3), yaw + 90),
    land.place(nature.bush(rng(seed)), toward(place, yaw - 58, plan.width / 2 + 1.6), yaw),
  }
end

local function square(land)
  local function around(path, heading, distance, turn)
    return land.place(path, toward(at.village, heading, distance), heading + (turn or 180), 2.5)
  end
  land.paint({ at.village }, 18, P.path)
  land.reserve(at.village, 17)
  return {
    around("props/village/well", 290, 3.2, 60), around("props/village/cobbles", 290, 3.2),
    around("props/village/fruit_stall", 120, 10.5), around("props/village/cloth_stall", 300, 11),
    around("props/goods/table", 30, 12, 0), around("props/goods/hay_cart", 231, 13.5, 100),
    map({ 78, 145, 215, 272, 328 }, function(heading) return around("props/village/lamp", heading, 11.5) end),
    map({ { 160, 192 }, { 342, 16 } }, function(between)
      return fences.bunting(land, toward(at.village, between[1], 14), toward(at.village, between[2], 14))
    end),
  }
end

local function fields(land)
  local x, z = at.fields[1], at.fields[2]
  land.reserve(at.fields, 15)
  return {
    map({ "wheat", "wheat", "wheat", "wheat", "wheat", "cabbage", "cabbage", "pumpkin" }, function(crop, row)
      return fences.crop_row(land, { x - 9 + row * 2, z - 7 }, { x - 9 + row * 2, z + 7 }, crop)
    end),
    fences.rails(land, { { x + 10, z + 3 }, { x + 10, z + 10 }, { x - 10, z + 10 }, { x - 10, z - 10 }, { x + 10, z - 10 }, { x + 10, z - 2 } }),
    land.place("props/village/haystack", { x + 15, z - 8 }, 0, 3), land.place("props/village/haystack", { x + 17, z - 12 }, 70, 3),
  }
end

local function shore(land)
  local x, z = at.pier[1], at.pier[2]
  land.reserve({ x + 4, z }, 7)
  return {
    instance "props/lakeside/pier" { position = { x, at.pier_height, z }, rotation = { 0, 90, 0 } },
    instance "props/lakeside/boat" { position = { x + 11, 0, z + 3.2 }, rotation = { 0, 80, 0 } },
    land.place("props/goods/barrels", { x - 1.5, z + 3.2 }, 20), land.place("props/village/lamp", { x - 1, z - 2.3 }, 0),
  }
end

return function(land)
  return {
    map(HOUSES, function(plan, index) return house(land, plan, index) end),
    square(land), fields(land), shore(land),
    land.place("props/village/windmill", at.mill, 140, 13),
    fences.rails(land, { { -27, -100 }, { -25.5, -92 }, { -23, -85 } }),
    fences.rails(land, { { -17.5, -104 }, { -17, -97 }, { -15.3, -90 } }),
    fences.rails(land, { { -17.5, -41 }, { -15, -32 }, { -13, -23 } }),
    land.place("props/village/signpost", { -14.5, -80 }, 0, 2),
  }
end
