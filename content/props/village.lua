local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"
local houses, A = require "lib/scenery/houses", require "lib/animator"
local slab = prop.slab

local well = prop.new("Well", {
  shapes = {
    S.cylinder { position = { 0, -0.3, 0 }, radius = 2, top = 1.9, height = 0.42, sides = 10, color = P.rock, vary = 0.08 },
    S.lathe {
      profile = { { 1.15, 0 }, { 1.1, 0.45 }, { 1.1, 0.8 }, { 1.22, 0.82 }, { 1.22, 1 }, { 0.85, 1 }, { 0.85, 0.5 }, { 0, 0.5 } },
      colors = { P.stone, P.stone, P.rock, P.rock, P.stone, P.slate, P.deep }, sides = 10, vary = 0.12,
    },
    slab({ 0.18, 2.5, 0.18 }, { 1.02, 0.8, 0 }, P.bark, { mirror = true }),
    S.beam { from = { -1.3, 1.95, 0 }, to = { 1.3, 1.95, 0 }, radius = 0.1, sides = 6, color = P.wood },
    S.beam { from = { 0, 1.95, 0.08 }, to = { 0, 1.45, 0.08 }, radius = 0.02, color = P.sand },
    S.cylinder { position = { 0, 1.15, 0.08 }, radius = 0.14, top = 0.19, height = 0.3, sides = 6, color = P.wood },
    S.group { position = { 0, 2.7, 0 }, houses.roof(1.8, 1.6, 0.65, P.tile, rng(1)) },
  },
  prop.post(1.2, 3),
  -- The roof too, so that the camera stops before it rather than looking out from under its tiles.
  prop.block({ 2.4, 0.8, 2.2 }, { 0, 2.55, 0 }),
})

-- Rings of paving that thin out towards the edge.
local random = rng(60)
local cobbles = prop.new("Cobbles", { small = true, shapes = {
  S.each(8, function(ring)
    local radius = 1.7 + ring * 0.66
    local count = math.floor(radius * 7.5)
    return S.each(count, function(i)
      if random(0, 4.6) < ring - 4 then return nil end
      local function corner(x, z) return { x * random(0.3, 0.38), 0.03, radius + z * random(0.24, 0.3) } end
      return S.polygon {
        rotation = { 0, 360 * i / count + ring * 7, 0 }, color = P.shade(P.mix(P.stone, P.path, random(0, 0.5)), random(0.88, 1.05)),
        path = { corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1) },
      }
    end)
  end),
} })

local function stall(cloth, wares)
  return prop.new("Stall", {
    shapes = {
      slab({ 3, 0.85, 1 }, { 0, 0, 0.5 }, P.wood), slab({ 3.2, 0.08, 1.2 }, { 0, 0.85, 0.5 }, P.shade(P.wood, 1.2)),
      slab({ 0.12, 2.4, 0.12 }, { 1.55, 0, 1.05 }, P.bark, { mirror = true }),
      slab({ 0.12, 2.9, 0.12 }, { 1.55, 0, -1 }, P.bark, { mirror = true }),
      S.each(7, function(i)
        local left, right, color = (i - 4.5) * 0.5, (i - 3.5) * 0.5, i % 2 == 1 and cloth or P.parchment
        return S.group {
          S.polygon { path = { { left, 2.95, -1.2 }, { left, 2.35, 1.4 }, { right, 2.35, 1.4 }, { right, 2.95, -1.2 } }, color = color, twoSided = true },
          S.polygon { path = { { left, 2.35, 1.4 }, { left + 0.25, 2.05, 1.42 }, { right, 2.35, 1.4 } }, color = color, twoSided = true },
        }
      end),
      S.each(3, function(i)
        return S.lathe {
          position = { (i - 2) * 0.95, 0.93, 0.55 }, profile = { { 0.28, 0 }, { 0.4, 0.18 }, { 0.22, 0.32 }, { 0, 0.38 } },
          colors = { P.straw, wares[i] }, sides = 6, vary = 0.14,
        }
      end),
    },
    prop.block({ 3.2, 2.4, 2.2 }),
  })
end

local lamp = prop.new("Lamp", {
  shapes = {
    slab({ 0.2, 3.3, 0.2 }, { 0, -0.2, 0 }, P.bark, { taper = { 0.7, 0.7 } }),
    S.beam { from = { 0, 2.95, -0.15 }, to = { 0, 2.95, 0.8 }, radius = 0.07, color = P.bark },
    S.beam { from = { 0, 2.45, 0 }, to = { 0, 2.95, 0.45 }, radius = 0.05, color = P.bark },
    S.lathe {
      position = { 0, 2.35, 0.68 }, profile = { { 0.13, 0 }, { 0.19, 0.34 } }, sides = 4, color = P.flame, glow = 1,
    },
    S.cone { position = { 0, 2.69, 0.68 }, radius = 0.27, height = 0.24, sides = 4, color = P.iron },
  },
  prop.post(0.15, 3),
})

local function arrow(height, yaw)
  return S.extrusion {
    position = { 0, height, 0 }, rotation = { 0, yaw, 4 }, depth = 0.22, color = P.shade(P.wood, 1.25),
    outline = { { -0.25, -0.13 }, { -0.25, 0.13 }, { 0.75, 0.13 }, { 0.95, 0 }, { 0.75, -0.13 } },
  }
end

local sail = S.group {
  S.beam { from = { 0, 0, 0 }, to = { 0, 7, 0 }, radius = 0.13, color = P.bark },
  S.each(4, function(i) return slab({ 1.6, 1.22, 0.05 }, { 0.9, 0.4 + i * 1.3, 0 }, P.parchment, { vary = 0.05 }) end),
  S.beam { from = { 1.72, 1.6, 0 }, to = { 1.72, 7, 0 }, radius = 0.06, color = P.wood },
}

local turning = AnimationClip { length = 24, loop = true, tracks = {
  { path = "", property = "rotation", linear = true, keys = { { 0, 0, 0, 0 }, { 8, 0, 0, 120 }, { 16, 0, 0, 240 }, { 24, 0, 0, 360 } } },
} }

-- The tower's outline, from its stone foot up, and its two plastered storeys between those points of it.
local MILL_PROFILE = { { 3.7, -1 }, { 3.5, 1.3 }, { 3.35, 1.3 }, { 2.9, 5.4 }, { 3.05, 5.4 }, { 3, 5.75 }, { 2.85, 5.75 }, { 2.4, 10 } }
local MILL_STOREYS = { { 3, 4 }, { 7, 8 } }

--- A window `height` up in the middle of one of the tower's ten faces, leaning back with the wall. Face 0 looks
--- along 18 degrees of heading, and each next one a tenth of a turn further round.
local function mill_window(face, height, size)
  local storey
  for _, each in ipairs(MILL_STOREYS) do
    if MILL_PROFILE[each[1]][2] <= height then storey = each end
  end
  local radius, low = table.unpack(MILL_PROFILE[storey[1]])
  local top, high = table.unpack(MILL_PROFILE[storey[2]])
  local reach = (radius + (top - radius) * (height - low) / (high - low)) * math.cos(math.rad(18))
  local lean = math.deg(math.atan((radius - top) / (high - low)))
  return S.group {
    rotation = { 0, 18 + 36 * face, 0 },
    S.group {
      position = { 0, height, reach }, rotation = { lean, 0, 0 }, scale = { size, size, size },
      S.group { position = { 0, -1.55, 0 }, houses.window(0, { paint = P.blue }) },
    },
  }
end

local mill = prop.new("Mill", {
  shapes = {
    -- Below, one on either side of the door and one at the back; above, one on every other face.
    mill_window(2, 3.15, 1), mill_window(7, 3.15, 1), mill_window(5, 3.15, 1),
    S.each(5, function(i) return mill_window(2 * i, 7.6, 0.8) end),
    S.lathe {
      profile = MILL_PROFILE, colors = { P.rock, P.rock, P.plaster, P.bark, P.bark, P.bark, P.plaster }, sides = 10,
    },
    S.lathe { profile = { { 3, 9.8 }, { 2.3, 11.4 }, { 1.1, 12.9 }, { 0, 14.2 } }, color = P.tile, sides = 10, vary = 0.08 },
    S.group { position = { 0, 0.1, 3.45 }, houses.door(P.blue) },
    S.beam { from = { 0, 10.4, 2 }, to = { 0, 10.4, 3.9 }, radius = 0.3, sides = 6, color = P.bark },
  },
  prop.post(3.5, 12),
})

return bundle {
  well = well,
  cobbles = cobbles,
  lamp = lamp,
  fruit_stall = stall(P.red, { P.red, P.meadow, P.autumn }),
  cloth_stall = stall(P.blue, { P.purple, P.teal, P.gold }),
  signpost = prop.new("Signpost", {
    shapes = { slab({ 0.18, 2.7, 0.18 }, { 0, -0.2, 0 }, P.bark), arrow(2.15, 10), arrow(1.8, 160), arrow(1.45, -75) }, prop.post(0.15, 2.4),
  }),
  haystack = prop.new("Haystack", {
    shapes = {
      S.lathe { profile = { { 1.4, -0.2 }, { 1.5, 0.9 }, { 1, 1.9 }, { 0.1, 2.6 } }, color = P.straw, rough = 0.09, vary = 0.07 },
      S.cylinder { radius = 0.06, height = 3.2, sides = 4, color = P.bark },
    },
    prop.post(1.4, 2.4),
  }),
  windmill = object "Windmill" {
    mill,
    object "Sails" {
      position = { 0, 10.4, 3.75 },
      Animator { controller = AnimatorController { layers = { A.layer "Base" { A.state "Turning" { clip = turning } } } } },
      MeshRenderer { mesh = S.mesh { S.each(4, function(i) return S.group { rotation = { 0, 0, i * 90 }, sail } end) } },
    },
  },
}
