-- The bandits' things, in the valley and below it.

local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"
local nature, houses = require "lib/scenery/nature", require "lib/scenery/houses"
local slab = prop.slab

local random = rng(20)

local function pole(from, to, radius)
  return S.beam { from = from, to = to, radius = radius or 0.08, sides = 5, color = P.bark }
end

local function tent(cloth)
  local function sheet(path, shade) return S.polygon { path = path, color = P.shade(cloth, shade), twoSided = true, mirror = true } end
  return prop.new("Tent", {
    shapes = {
      S.each(3, function(i)
        local back, front = (i - 2.5) * 1.4, (i - 1.5) * 1.4
        return S.group {
          sheet({ { 0, 2.6, back }, { 0, 2.6, front }, { 1.15, 0.95, front }, { 1.15, 0.95, back } }, i == 2 and 0.85 or 1),
          sheet({ { 1.15, 0.95, back }, { 1.15, 0.95, front }, { 2.1, -0.05, front }, { 2.1, -0.05, back } }, i == 2 and 0.85 or 1),
        }
      end),
      sheet({ { 0, 2.6, -2.1 }, { 1.15, 0.95, -2.1 }, { 0, 0, -2.1 } }, 0.9),
      sheet({ { 0, 0, -2.1 }, { 1.15, 0.95, -2.1 }, { 2.1, -0.05, -2.1 } }, 0.9),
      sheet({ { 0, 2.6, 2.1 }, { 1.15, 0.95, 2.1 }, { 0.7, 0.8, 2.25 } }, 0.75),
      sheet({ { 0.7, 0.8, 2.25 }, { 1.15, 0.95, 2.1 }, { 2.1, -0.05, 2.1 }, { 1, -0.05, 2.2 } }, 0.8),
      pole({ 0, 2.62, -2.4 }, { 0, 2.62, 2.4 }), pole({ 0, 0, 2.1 }, { 0, 3, 2.1 }), pole({ 0, 0, -2.15 }, { 0, 3, -2.15 }),
      slab({ 0.8, 0.15, 1.9 }, { 0.6, 0, 0.4 }, P.straw, { mirror = true }),
    },
    prop.block { 3.2, 2.2, 4.2 },
  })
end

local campfire = prop.new("Campfire", {
  small = true,
  shapes = {
    S.each(9, function(i) return nature.stone(random, { 0.5, 0.42, 0.45 }, { math.sin(i * 0.7) * 0.85, 0, math.cos(i * 0.7) * 0.85 }) end),
    S.cone { radius = 0.7, height = 0.14, color = P.mix(P.fire, P.red, 0.5), glow = 0.8, vary = 0.3 },
    S.around(5, pole({ 0.55, 0.05, 0 }, { 0.05, 0.55, 0.05 }, 0.09)),
    S.around(3, S.beam { from = { 2.9, 0.22, -1 }, to = { 2.9, 0.22, 1 }, radius = 0.27, sides = 6, color = P.bark, vary = 0.1 }),
  },
  prop.post(0.9, 1.2),
  prop.fire({ 0, 0.2, 0 }, "particles/camp_fire", 10, 0.9),
})

--- Hangs from the origin, facing along Z.
local function banner_cloth(length)
  return S.group {
    pole({ -0.7, 0, 0 }, { 0.7, 0, 0 }, 0.05),
    S.extrusion {
      outline = { { -0.55, 0 }, { 0.55, 0 }, { 0.55, -length }, { 0, 0.4 - length }, { -0.55, -length } }, depth = 0.04, color = P.shade(P.red, 0.85),
    },
    S.extrusion {
      position = { 0, -0.8, 0 }, depth = 0.07, color = P.bone,
      outline = { { -0.32, 0.4 }, { -0.12, 0.18 }, { 0.12, 0.18 }, { 0.32, 0.4 }, { 0.3, -0.05 }, { 0, -0.42 }, { -0.3, -0.05 } },
    },
  }
end

local watchtower = prop.new("Watchtower", {
  shapes = {
    S.around(4, S.group {
      pole({ 1.9, -0.3, 1.9 }, { 1.35, 9.2, 1.35 }, 0.19),
      pole({ 1.85, 0.6, 1.85 }, { -1.7, 3.4, 1.7 }), pole({ -1.7, 3.4, 1.7 }, { 1.5, 6.3, 1.5 }),
      slab({ 3.5, 0.9, 0.1 }, { 0, 6.6, 1.72 }, P.wood, { vary = 0.1 }),
    }),
    slab({ 3.9, 0.2, 3.9 }, { 0, 6.4, 0 }, P.bark),
    S.group { position = { 0, 9, 0 }, houses.roof(3.2, 3.2, 1.3, P.shade(P.red, 0.8), random) },
    S.group { position = { 0, 6.9, 2.02 }, banner_cloth(2.6) },
  },
  prop.block { 3.8, 7, 3.8 },
})

local function torch_head(y)
  return S.group {
    S.cylinder { position = { 0, y, 0 }, radius = 0.07, top = 0.17, height = 0.24, sides = 5, color = P.iron },
    S.cone { position = { 0, y + 0.22, 0 }, radius = 0.14, height = 0.32, sides = 5, color = P.flame, glow = 1 },
  }
end

return bundle {
  tent = tent(P.mix(P.sand, P.path, 0.4)),
  red_tent = tent(P.mix(P.red, P.leather, 0.35)),
  campfire = campfire,
  watchtower = watchtower,
  standard = prop.new("Standard", {
    shapes = { pole({ 0, -0.2, 0 }, { 0, 5, 0 }), S.group { position = { 0, 4.6, 0.12 }, banner_cloth(2.2) } }, prop.post(0.12, 4),
  }),
  wall_banner = prop.new("Banner", { shapes = { S.group { position = { 0, 4.4, 0.2 }, scale = { 1.3, 1.3, 1 }, banner_cloth(2.4) } } }),
  torch = prop.new("Torch", {
    shapes = { pole({ 0, -0.2, 0 }, { 0, 1.9, 0 }, 0.06), torch_head(1.85) }, prop.fire({ 0, 2.15, 0 }, "particles/torch_fire", 7, 0.7),
  }),
  wall_torch = prop.new("Torch", {
    shapes = {
      slab({ 0.22, 0.5, 0.12 }, { 0, 2.05, 0.1 }, P.iron), pole({ 0, 2.15, 0.1 }, { 0, 2.65, 0.5 }, 0.05),
      S.group { position = { 0, 0, 0.5 }, torch_head(2.6) },
    },
    prop.fire({ 0, 2.9, 0.5 }, "particles/torch_fire", 11, 1.5),
  }),
  brazier = prop.new("Brazier", {
    shapes = {
      S.around(3, S.beam { from = { 0.5, 0, 0 }, to = { 0.2, 0.9, 0 }, radius = 0.06, color = P.iron }),
      S.cylinder { position = { 0, 0.8, 0 }, radius = 0.25, top = 0.62, height = 0.35, color = P.iron },
      S.cone { position = { 0, 1.15, 0 }, radius = 0.52, height = 0.2, color = P.fire, glow = 1, vary = 0.25 },
    },
    prop.post(0.55, 1.3),
    prop.fire({ 0, 1.25, 0 }, "particles/camp_fire", 15, 1.6),
  }),
  weapon_rack = prop.new("Weapon Rack", {
    small = true, prop.block { 2, 1.4, 0.5 },
    shapes = {
      S.group { mirror = true, pole({ 0.9, 0, 0 }, { 0.9, 1.5, 0 }) }, pole({ -1, 1.25, 0 }, { 1, 1.25, 0 }),
      S.each(4, function(i)
        return S.lathe {
          position = { (i - 2.5) * 0.38, 0, 0.4 }, rotation = { -13, 0, i % 2 * 4 }, sides = 4, colors = { P.wood, P.steel },
          profile = { { 0.03, 0 }, { 0.03, 1.9 }, { 0.09, 2 }, { 0, 2.35 } },
        }
      end),
    },
  }),
  bones = prop.new("Bones", { small = true, shapes = {
    S.blob { position = { 0.7, 0.12, 0.2 }, size = { 0.26, 0.26, 0.32 }, detail = 0, color = P.bone },
    S.each(4, function(i)
      local z = i * 0.16 - 0.4
      return S.tube { path = { { 0.24, 0, z }, { 0.24, 0.2, z }, { 0.04, 0.34, z } }, radius = 0.028, sides = 3, color = P.bone, mirror = true }
    end),
    S.beam { from = { -0.5, 0.04, 0.5 }, to = { -0.9, 0.04, 0.1 }, radius = 0.04, color = P.bone },
  } }),
}
