local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"
local slab = prop.slab

local random = rng(40)
local LENGTH, WIDTH = 20, 3

-- The deck is at y = 0 and runs from the origin along +Z. Its end is boarded, so that a swimmer stops there to climb.
local pier = prop.new("Pier", {
  shapes = {
    S.each(LENGTH * 2, function(i)
      return slab({ WIDTH + random(-0.1, 0.2), 0.12, 0.46 }, { random(-0.05, 0.05), -0.12, i / 2 - 0.25 }, P.shade(P.wood, random(0.9, 1.25)))
    end),
    S.each(5, function(i) return slab({ WIDTH, 0.34, 0.1 }, { 0, -0.12 - i * 0.38, LENGTH - 0.1 }, P.shade(P.wood, 1.05 - i * 0.07)) end),
    S.group {
      mirror = true,
      slab({ 0.2, 0.25, LENGTH }, { WIDTH / 2 - 0.3, -0.37, LENGTH / 2 }, P.bark),
      S.each(6, function(i)
        return S.cylinder { position = { WIDTH / 2 + 0.1, -8, i * 3.8 - 3 }, radius = 0.2, top = 0.17, height = random(8.5, 8.8), sides = 6, color = P.bark }
      end),
    },
  },
  prop.block({ WIDTH, 0.4, LENGTH }, { 0, -0.4, LENGTH / 2 }),
  prop.block({ WIDTH, 2.6, 0.4 }, { 0, -2.8, LENGTH - 0.2 }),
})

local HULL = { { 0.25, -1.9 }, { 0.65, -1.1 }, { 0.75, 0 }, { 0.55, 1.2 }, { 0, 2.1 } }

local boat = prop.new("Boat", {
  shapes = {
    S.group { mirror = true, S.each(#HULL - 1, function(i)
      local a, b = HULL[i], HULL[i + 1]
      local function strake(low, high, inner, outer, color)
        return S.polygon {
          path = { { a[1] * inner, low, a[2] }, { a[1] * outer, high, a[2] }, { b[1] * outer, high, b[2] }, { b[1] * inner, low, b[2] } },
          color = color, twoSided = true,
        }
      end
      return S.group { strake(0.1, 0.1, 0, 0.72, P.bark), strake(-0.15, 0.32, 0.5, 0.92, P.wood), strake(0.32, 0.48, 0.92, 1, P.teal) }
    end) },
    slab({ 0.48, 0.6, 0.06 }, { 0, -0.12, -1.9 }, P.wood),
    slab({ 1.3, 0.06, 0.3 }, { 0, 0.3, 0.3 }, P.sand), slab({ 1.15, 0.06, 0.3 }, { 0, 0.3, -1 }, P.sand),
  },
  prop.block({ 1.4, 0.7, 3.8 }, { 0, -0.2, 0 }),
})

return bundle {
  pier = pier,
  boat = boat,
  weed = prop.new("Weed", { small = true, shapes = {
    S.each(5, function()
      return S.cone {
        position = { random(-0.6, 0.6), 0, random(-0.6, 0.6) }, rotation = { random(0, 14), random(0, 360), 0 }, scale = { 1, 1, 0.3 },
        radius = 0.16, height = random(1, 2.2), sides = 3, color = P.mix(P.moss, P.meadow, random()), sway = 0.25,
      }
    end),
  } }),
}
