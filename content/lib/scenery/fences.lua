-- Things that follow a line over the land: fences, palisades and rows of crops. Each gives a list of objects.

local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"
local landscape = require "lib/scenery/landscape"

local fences = {}

--- Cuts the line into pieces of at most `length`. `build(run, climb, random)` makes one, from the origin along +Z.
local function along(land, places, length, build)
  local random, objects = rng(math.floor(math.abs(places[1][1] * 31 + places[1][2] * 7))), {}
  for i = 1, #places - 1 do
    local yaw, total = landscape.heading(places[i], places[i + 1]), landscape.distance(places[i], places[i + 1])
    local count = math.max(math.ceil(total / length), 1)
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

--- Two tall poles with a sagging string of pennants between them.
function fences.bunting(land, from, to)
  local HEIGHT, DYES = 5.4, { P.red, P.parchment, P.blue, P.gold }
  return along(land, { from, to }, math.huge, function(run, climb)
    local count = math.floor(run / 0.55)
    local function knot(i, drop)
      local part = i / count
      return { 0, HEIGHT + climb * part - 2.8 * part * (1 - part) - (drop or 0), run * part }
    end
    return prop.new("Bunting", {
      shapes = {
        S.beam { from = { 0, -0.2, 0 }, to = knot(0, -0.3), radius = 0.09, sides = 5, color = P.bark },
        S.beam { from = { 0, climb - 0.2, run }, to = knot(count, -0.3), radius = 0.09, sides = 5, color = P.bark },
        S.each(count, function(i)
          return S.polygon { path = { knot(i - 1), knot(i), knot(i - 0.5, 0.6) }, twoSided = true, color = DYES[i % #DYES + 1], glow = 0.2 }
        end),
      },
      prop.post(0.12, HEIGHT), prop.post(0.12, HEIGHT, { 0, 0, run }),
    })
  end)
end

local CROPS = {
  wheat = function(position, random)
    return S.each(3, function(i)
      local height = random(0.9, 1.25)
      return S.polygon {
        position = { position[1] + (i - 2) * 0.5, position[2], position[3] + random(-0.2, 0.2) },
        rotation = { random(0, 14), random(0, 360), 0 }, twoSided = true, sway = 0.12, glow = 0.25,
        path = { { -0.02, 0, 0 }, { 0, height, 0 }, { 0.22, 0, 0 } }, color = P.mix(P.straw, P.gold, random()), vary = 0.1,
      }
    end)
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
  land.paint({ from, to }, 2.2, crop == "wheat" and P.shade(P.straw, 0.88) or P.soil)
  return along(land, { from, to }, 7, function(run, climb, random)
    local count = math.floor(run / (crop == "wheat" and 0.25 or 1.15))
    return prop.new("Crops", { small = true, shapes = {
      S.each(count, function(i)
        return CROPS[crop]({ random(-0.15, 0.15), climb * (i - 0.5) / count, run * (i - 0.5) / count }, random)
      end),
    } })
  end)
end

return fences
