-- What lies about wherever people live or camp.

local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"
local slab = prop.slab

local function barrel(position)
  return S.lathe {
    position = position, sides = 8, vary = 0.08, colors = { P.wood, P.iron, P.wood, P.iron, P.wood, P.bark },
    profile = { { 0.34, 0 }, { 0.41, 0.22 }, { 0.43, 0.3 }, { 0.43, 0.7 }, { 0.41, 0.78 }, { 0.34, 1 }, { 0, 0.96 } },
  }
end

local function crate(position, size, yaw)
  local frame = P.shade(P.wood, 0.72)
  return S.group {
    position = position, rotation = { 0, yaw, 0 }, scale = { size, size, size },
    slab({ 0.92, 0.96, 0.92 }, { 0, 0, 0 }, P.shade(P.wood, 1.15), { vary = 0.07 }),
    slab({ 1, 0.12, 1 }, { 0, 0, 0 }, frame),
    S.around(4, S.group {
      slab({ 0.13, 1, 0.13 }, { 0.44, 0, 0.44 }, frame), slab({ 0.76, 0.12, 0.1 }, { 0, 0.88, 0.45 }, frame),
      S.polygon { path = { { 0.4, 0.1, 0.48 }, { 0.4, 0.24, 0.48 }, { -0.4, 0.9, 0.48 }, { -0.4, 0.76, 0.48 } }, color = frame },
    }),
  }
end

local function sack(position, tilt)
  return S.lathe {
    position = position, rotation = { tilt, tilt * 9, 0 }, sides = 6, rough = 0.025, color = P.mix(P.sand, P.path, 0.5),
    profile = { { 0.24, 0 }, { 0.34, 0.2 }, { 0.28, 0.52 }, { 0.08, 0.66 }, { 0.15, 0.78 } },
  }
end

local function wheel(x)
  return S.group {
    position = { x, 0.6, -0.2 }, rotation = { 0, 0, 90 },
    S.torus { radius = 0.54, thickness = 0.14, sides = 10, color = P.bark },
    S.around(3, S.beam { from = { -0.52, 0, 0 }, to = { 0.52, 0, 0 }, radius = 0.045, sides = 3, color = P.wood }),
  }
end

local function cart(load)
  return S.group {
    wheel(-0.88), wheel(0.88),
    S.group {
      position = { 0, 0.68, -0.2 }, rotation = { 13, 0, 0 },
      slab({ 1.5, 0.1, 2.3 }, { 0, 0, 0 }, P.wood), slab({ 1.5, 0.45, 0.08 }, { 0, 0.1, 1.1 }, P.wood),
      S.group { mirror = true,
        slab({ 0.08, 0.18, 2.3 }, { 0.73, 0.14, 0 }, P.shade(P.wood, 1.15)), slab({ 0.08, 0.18, 2.3 }, { 0.73, 0.38, 0 }, P.wood),
        S.beam { from = { 0.55, -0.03, -1 }, to = { 0.45, -0.03, 2.8 }, radius = 0.06, color = P.bark },
      },
      load,
    },
  }
end

local hay = S.blob { position = { 0, 0.5, 0 }, size = { 1.6, 1.3, 2.3 }, rough = 0.08, color = P.straw, vary = 0.07 }

return bundle {
  barrels = prop.new("Barrels", {
    small = true, shapes = { barrel { -0.45, 0, 0 }, barrel { 0.45, 0, 0.15 }, sack({ 0, 0, 0.8 }, -10) }, prop.block { 1.8, 1, 1 },
  }),
  crates = prop.new("Crates", {
    small = true, shapes = { crate({ -0.5, 0, 0 }, 1, 5), crate({ 0.55, 0, 0.1 }, 0.85, -12), crate({ -0.35, 1, 0 }, 0.7, 30) },
    prop.block { 2.1, 1.3, 1.1 },
  }),
  hay_cart = prop.new("Cart", { shapes = { cart(hay) }, prop.block { 1.9, 1.5, 2.6 } }),
  plundered_cart = prop.new("Cart", {
    shapes = {
      cart(sack({ 0.2, 0.1, 0.6 }, 8)), crate({ 1.9, 0, -1.2 }, 0.75, 25), sack({ -0.4, 0.28, -2.2 }, 80),
      S.group { position = { 1.6, 0.42, 0.6 }, rotation = { 90, 50, 0 }, barrel { 0, 0, 0 } },
    },
    prop.block { 1.9, 1.3, 2.6 },
  }),
  woodpile = prop.new("Woodpile", {
    small = true, prop.block { 1.8, 1, 1.2 },
    shapes = { S.each(9, function(i)
      local row = i <= 4 and 0 or i <= 7 and 1 or 2
      return S.lathe {
        position = { (i - ({ 2.5, 6, 8.5 })[row + 1]) * 0.42, 0.2 + row * 0.35, -0.6 + i % 3 * 0.05 }, rotation = { 90, 0, 0 }, sides = 5,
        profile = { { 0, 0 }, { 0.23, 0 }, { 0.23, 1.1 }, { 0, 1.1 } }, colors = { P.sand, P.bark, P.sand },
      }
    end) },
  }),
  table = prop.new("Table", {
    small = true, prop.block { 2.4, 0.9, 2.1 },
    shapes = {
      S.each(3, function(i) return slab({ 2.4, 0.08, 0.32 }, { 0, 0.8, (i - 2) * 0.34 }, P.shade(P.wood, 0.9 + i * 0.08)) end),
      S.around(2, S.group {
        slab({ 0.12, 0.8, 0.8 }, { 0.9, 0, 0 }, P.bark, { taper = { 1, 0.7 } }), slab({ 2.2, 0.08, 0.32 }, { 0, 0.42, 0.9 }, P.wood),
        slab({ 0.12, 0.42, 0.28 }, { 0.85, 0, 0.9 }, P.bark, { mirror = true }),
        S.cylinder { position = { 0.6, 0.88, 0.2 }, radius = 0.07, height = 0.16, sides = 5, color = P.steel },
      }),
      S.blob { position = { 0, 0.94, 0 }, size = { 0.45, 0.2, 0.25 }, detail = 0, color = P.path },
    },
  }),
}
