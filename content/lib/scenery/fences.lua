-- Things that follow a line over the land: fences, palisades and rows of crops. Each gives a list of objects.

local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"
local landscape = require "lib/scenery/landscape"

local fences = {}

--- Cuts the line into pieces of at most `length`. `build(run, climb, random)` makes one, from the origin along +Z.
local function along(land, places, length, build)
  local random, objects = rng(math.floor(math.abs(places[1][1] * 31 + places[1][2] * 7))), {}
  for i = 1, #places - 1 do
    local yaw, total = landscape.heading(places[i], places[i + 1]), landscape.distance(places[i], places[i + 1])
    local count = math.ceil(total / length)
    for n = 1, count do
      local from, to = landscape.toward(places[i], yaw, total * (n - 1) / count), landscape.toward(places[i], yaw, total * n / count)
      local is_last = i == #places - 1 and n == count
      objects[#objects + 1] = land.place(build(total / count, land.height(to) - land.height(from), random, is_last), from, yaw, 2)
    end
  end
  return objects
end

function fences.rails(land, places)
  return along(land, places, 2.8, function(run, climb, random, is_last)
    local function post(y, z)
      return S.beam { from = { 0, y - 0.2, z }, to = { random(-0.06, 0.06), y + random(1.1, 1.25), z }, radius = 0.11, color = P.bark }
    end
    local function rail(height)
      return S.beam {
        from = { 0, height + random(-0.06, 0.06), 0 }, to = { 0, climb + height + random(-0.06, 0.06), run },
        radius = 0.075, sides = 3, color = P.shade(P.wood, random(0.9, 1.15)),
      }
    end
    return prop.new("Fence", {
      shapes = { post(0, 0), rail(0.45), rail(0.9), is_last and post(climb, run) or nil },
      prop.block({ 0.2, 1.3, run }, { 0, climb / 2 - 0.3, run / 2 }),
    })
  end)
end

function fences.palisade(land, places)
  return along(land, places, 4, function(run, climb, random)
    local count = math.floor(run / 0.46)
    return prop.new("Palisade", {
      shapes = {
        S.each(count, function(i)
          local height, part = random(2.6, 3.4), (i - 0.5) / count
          return S.lathe {
            position = { 0, climb * part, run * part }, rotation = { random(-2, 2), random(0, 90), random(-3, 3) }, sides = 4,
            profile = { { 0.3, -0.3 }, { 0.27, height }, { 0, height + 0.55 } },
            colors = { P.mix(P.bark, P.wood, random(0.1, 0.7)), P.mix(P.wood, P.sand, 0.5) },
          }
        end),
        S.beam { from = { 0.26, 1.9, 0 }, to = { 0.26, 1.9 + climb, run }, radius = 0.1, color = P.bark, mirror = true },
      },
      prop.block({ 0.6, 4, run + 0.2 }, { 0, -0.5, run / 2 }),
    })
  end)
end

local CROPS = {
  wheat = function(position, random)
    return S.cylinder {
      position = position, rotation = { random(-8, 8), random(0, 90), random(-8, 8) }, radius = 0.2, top = 0.42, height = random(0.8, 1.05),
      sides = 4, rough = 0.08, seed = prop.seed(random), color = P.mix(P.straw, P.gold, random()), sway = 0.1,
    }
  end,
  cabbage = function(position, random)
    return S.blob { position = position, radius = random(0.28, 0.38), detail = 0, rough = 0.04, color = P.mix(P.leaf, P.meadow, random()) }
  end,
  pumpkin = function(position, random)
    return S.lathe {
      position = position, scale = { 1, 0.8, 1 }, sides = 5, vary = 0.08, colors = { P.autumn, P.autumn, P.moss },
      profile = { { 0.2, 0 }, { random(0.3, 0.42), 0.26 }, { 0.14, 0.5 }, { 0, 0.66 } },
    }
  end,
}

--- A strip of tilled soil with "wheat", "cabbage" or "pumpkin" on it.
function fences.crop_row(land, from, to, crop)
  land.paint({ from, to }, 2.2, P.soil)
  return along(land, { from, to }, 7, function(run, climb, random)
    local count = math.floor(run / (crop == "wheat" and 0.62 or 1.15))
    return prop.new("Crops", { small = crop ~= "wheat", shapes = {
      S.each(count, function(i)
        return CROPS[crop]({ random(-0.15, 0.15), climb * (i - 0.5) / count, run * (i - 0.5) / count }, random)
      end),
    } })
  end)
end

return fences
