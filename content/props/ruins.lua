-- Old stonework: the landmarks of the valley, and the furniture of the barrow under it.

local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"
local masonry, nature = require "lib/scenery/masonry", require "lib/scenery/nature"
local slab = prop.slab

local random = rng(30)

local STANDING_COURSES = { 13, 14, 12, 9, 6, 3, 2, 4, 7, 10, 11, 13 }

local broken_tower = prop.new("Broken Tower", {
  shapes = {
    masonry.tower(random, 4.2, 14, P.stone, function(side) return STANDING_COURSES[side] end),
    -- Fallen blocks, on the side away from the chest that the valley keeps at its foot.
    S.each(7, function(i)
      return slab({ 1.6, 0.9, 0.9 }, { random(-4.5, 1), -0.25, random(-8, -5) }, P.mix(P.stone, i % 3 == 0 and P.moss or P.rock, 0.2), {
        rotation = { random(-20, 20), random(0, 90), 0 }, bevel = 0.12, rough = 0.06, seed = i, vary = 0.08,
      })
    end),
  },
  prop.post(4.2, 15),
})

local function gate_tower(x)
  return S.group {
    position = { x, 0, 0 },
    S.lathe {
      profile = { { 3.5, -1 }, { 3.1, 2 }, { 3.05, 4 }, { 3, 6 }, { 2.95, 8 }, { 2.9, 10 }, { 3.5, 10.8 }, { 3.5, 12.4 } },
      sides = 10, color = P.stone, vary = 0.1,
    },
    S.lathe { profile = { { 4, 12.3 }, { 2, 15 }, { 0, 19 } }, sides = 10, color = P.mix(P.blue, P.slate, 0.5), vary = 0.08 },
    S.around(5, slab({ 0.4, 1.1, 0.2 }, { 0, 11, 3.3 }, P.ink)),
    S.extrusion {
      position = { 0, 9.6, 3.1 }, depth = 0.08, color = P.blue,
      outline = { { -0.7, 0 }, { 0.7, 0 }, { 0.7, -3.6 }, { 0, -4.3 }, { -0.7, -3.6 } },
    },
    S.box { position = { 0, 8, 3.14 }, rotation = { 0, 0, 45 }, size = { 0.6, 0.6, 0.08 }, color = P.gold },
  }
end

-- The opening is 5 m wide and 6 m high, and faces +Z.
local gatehouse = prop.new("Gatehouse", {
  shapes = {
    masonry.arch(random, 5, 6, 2.8, P.rock), gate_tower(-6.2), gate_tower(6.2),
    S.group { position = { 0, 6.2, 0 }, masonry.rampart(random, 8, 2.4, 2.2, P.stone) },
    S.extrusion { outline = { { 4, 3.4 }, { 2.9, 3.4 }, { 2.2, 5.4 }, { 0.6, 6.3 }, { 4, 6.3 } }, depth = 2.2, color = P.stone, mirror = true },
    S.group { position = { 17, -0.6, 0 }, mirror = true, masonry.rampart(random, 18, 7.5, 2.2, P.stone) },
  },
  prop.block({ 24, 20, 2.6 }, { -14.5, -1, 0 }), prop.block({ 24, 20, 2.6 }, { 14.5, -1, 0 }), prop.block({ 5, 13, 2.6 }, { 0, 6, 0 }),
  prop.post(3.3, 13, { -6.2, 0, 0 }), prop.post(3.3, 13, { 6.2, 0, 0 }),
})

-- A doorway into the mountain, facing +Z; the way in is at the origin.
local barrow_mouth = prop.new("Barrow Mouth", {
  shapes = {
    masonry.arch(random, 3.9, 3.95, 2, P.stone),
    S.group { position = { 0, -0.3, -0.8 }, masonry.face(random, 12, 8, { 1.7, 1 }, P.rock) },
    slab({ 4, 4, 0.1 }, { 0, 0, -0.65 }, P.ink, { glow = 1 }),
    slab({ 12, 8, 9 }, { 0, -0.4, -5.35 }, P.rock),
    S.extrusion { position = { 0, 7.6, -1 }, outline = { { -6.8, 0 }, { -6.8, 0.6 }, { 0, 3.4 }, { 6.8, 0.6 }, { 6.8, 0 } }, depth = 3.4, color = P.stone },
    S.extrusion { position = { 0, 8.1, 0.7 }, outline = { { -5, 0 }, { 0, 2.2 }, { 5, 0 } }, depth = 0.06, color = P.shade(P.rock, 0.75) },
    S.beam { from = { 7.2, 8.15, 0.7 }, to = { 0, 11.1, 0.7 }, radius = 0.4, color = P.mix(P.stone, P.moss, 0.3), mirror = true },
    S.box { position = { 0, 8.9, 0.7 }, rotation = { 0, 0, 45 }, size = { 0.9, 0.9, 0.2 }, color = P.ice, glow = 1 },
    S.group { position = { 5.2, 0, 0.1 }, mirror = true, masonry.column(random, 7.6, P.stone) },
    slab({ 9, 0.5, 5 }, { 0, -0.4, 1.5 }, P.rock),
    S.each(12, function(i)
      local side, step = i % 2 * 2 - 1, math.floor((i - 1) / 2)
      local size = { 6 - step * 0.5, 13 - step * 2, 7 - step * 0.6 }
      return nature.stone(random, size, { side * (7.6 + step * random(0.7, 1.2)), 0, -5 + step * 0.9 }, P.mix(P.rock, P.moss, step * 0.05))
    end),
  },
  prop.block({ 26, 12, 9 }, { 0, 0, -5.3 }), prop.block({ 4, 8, 2 }, { -4, 0, 0 }), prop.block({ 4, 8, 2 }, { 4, 0, 0 }),
})

-- A free-standing column fades near the lens as a tree does, so the camera passes it rather than jumping to the hero.
local function column(name, height, broken)
  return prop.new(name, {
    shapes = { S.group { fadesNear = true, masonry.column(random, height, P.stone, broken) } }, prop.post(0.6, height),
  })
end

return bundle {
  broken_tower = broken_tower,
  gatehouse = gatehouse,
  barrow_mouth = barrow_mouth,
  column = column("Column", 5.6),
  broken_column = column("Broken Column", 2.3, true),
  tomb = prop.new("Tomb", {
    shapes = {
      slab({ 1.5, 0.2, 2.9 }, { 0, 0, 0 }, P.rock), slab({ 1.15, 0.7, 2.5 }, { 0, 0.2, 0 }, P.stone),
      slab({ 1.35, 0.28, 2.7 }, { 0.05, 0.9, 0 }, P.rock, { bevel = 0.1, rotation = { 0, 4, 0 } }),
      slab({ 0.12, 0.05, 1.6 }, { 0.05, 1.18, -0.1 }, P.steel), slab({ 0.5, 0.06, 0.1 }, { 0.08, 1.18, 0.4 }, P.gold),
    },
    prop.block { 1.4, 1.2, 2.8 },
  }),
  altar = prop.new("Altar", {
    shapes = {
      S.lathe { profile = { { 0.5, 0 }, { 0.28, 0.2 }, { 0.24, 0.75 }, { 0.45, 0.9 } }, sides = 6, color = P.stone },
      slab({ 0.5, 0.08, 0.5 }, { 0, 0.9, 0 }, P.red),
    },
    prop.post(0.3, 0.9),
    object "Glow" { position = { 0, 2, -0.8 }, Light { color = P.flame, range = 6, intensity = 1.1 } },
  }),
  throne = prop.new("Throne", {
    shapes = {
      slab({ 2.6, 0.25, 2.2 }, { 0, 0, 0 }, P.rock), slab({ 1.3, 0.55, 1.1 }, { 0, 0.25, 0 }, P.stone),
      slab({ 0.3, 0.95, 1.2 }, { 0.75, 0.25, 0 }, P.stone, { mirror = true }),
      S.extrusion { position = { 0, 0.25, -0.6 }, outline = { { -0.9, 0 }, { -0.9, 2.8 }, { -0.45, 2.3 }, { 0, 3.3 }, { 0.45, 2.3 }, { 0.9, 2.8 }, { 0.9, 0 } }, depth = 0.3, color = P.stone },
      slab({ 0.9, 1.5, 0.08 }, { 0, 0.8, -0.42 }, P.red), slab({ 1.1, 0.1, 0.95 }, { 0, 0.8, 0.05 }, P.red),
    },
    prop.block { 1.9, 2.5, 1.5 },
  }),
  hoard = prop.new("Hoard", { shapes = {
    S.each(3, function(i)
      return S.cone {
        position = { math.sin(i * 2.2) * 0.6, 0, math.cos(i * 2.2) * 0.5 }, radius = 1 - i * 0.17, height = 0.6 - i * 0.1, sides = 9,
        color = P.gold, glow = 0.3, rough = 0.05, vary = 0.16,
      }
    end),
  } }),
  rubble = prop.new("Rubble", { small = true, shapes = {
    S.each(6, function(i) return nature.stone(random, { 1.1 - i * 0.13, 0.8 - i * 0.09, 0.9 - i * 0.1 }, { random(-0.9, 0.9), 0, random(-0.6, 0.6) }) end),
  } }),
}
