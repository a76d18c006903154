-- Half-timbered houses from a seed. The door faces +Z and the ridge runs along X.

local args = require "lib/args"
local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"
local slab = prop.slab

local houses = {}

local PLINTH, STOREY, JETTY = 0.55, 2.6, 0.3
local TIMBER = P.shade(P.bark, 1.1)

-- The parts of a wall are drawn on the plane z = 0, facing +Z.

local function timber(from, to)
  return S.beam { from = { from[1], from[2], 0 }, to = { to[1], to[2], 0 }, radius = 0.12, color = TIMBER }
end

local function panel(x, y, width, height, out, color, glow)
  local left, right = x - width / 2, x + width / 2
  return S.polygon {
    path = { { right, y, out }, { right, y + height, out }, { left, y + height, out }, { left, y, out } }, color = color, glow = glow,
  }
end

--- A shuttered window on the wall z = 0, its frame from 1.05 to 2.05 m up, and a window box if `flowers`.
function houses.window(x, style, flowers)
  return S.group {
    position = { x, 1.05, 0 },
    slab({ 0.9, 1.0, 0.12 }, { 0, 0, 0 }, TIMBER),
    S.group { mirror = true,
      panel(0.19, 0.1, 0.3, 0.36, 0.07, P.flame, 0.6), panel(0.19, 0.54, 0.3, 0.36, 0.07, P.flame, 0.6),
      panel(0.63, 0.04, 0.34, 0.92, 0.05, style.paint),
    },
    flowers and S.group {
      slab({ 1, 0.2, 0.26 }, { 0, -0.2, 0.15 }, P.wood),
      slab({ 0.92, 0.16, 0.24 }, { 0, 0, 0.16 }, P.mix(P.rose, P.red, 0.4), { rough = 0.04, vary = 0.15 }),
    } or nil,
  }
end

function houses.door(color)
  return S.group {
    S.extrusion { outline = { { -0.7, 0 }, { -0.7, 1.85 }, { -0.4, 2.2 }, { 0.4, 2.2 }, { 0.7, 1.85 }, { 0.7, 0 } }, depth = 0.16, color = TIMBER },
    S.each(3, function(i) return panel((i - 2) * 0.37, 0, 0.34, i == 2 and 2.05 or 1.85, 0.09, P.shade(color, 0.8 + i % 2 * 0.12)) end),
    panel(0, 0.4, 1.08, 0.07, 0.1, P.iron), panel(0, 1.45, 1.08, 0.07, 0.1, P.iron), panel(0.38, 0.95, 0.1, 0.1, 0.11, P.gold),
  }
end

local function wall(width, style, random, has_door)
  local bays = math.floor(width / 2.2)
  local bay, parts = width / bays, {}
  for i = 1, bays do
    local left = (i - 1) * bay - width / 2
    parts[#parts + 1] = timber({ left, 0 }, { left, STOREY })
    if has_door and i == math.ceil(bays / 2) then
      parts[#parts + 1] = S.group {
        position = { left + bay / 2, 0, 0 }, houses.door(style.paint),
        slab({ 1.7, 0.7, 0.6 }, { 0, -0.9, 0.35 }, P.stone), slab({ 1.9, 0.5, 0.5 }, { 0, -0.9, 0.85 }, P.stone),
      }
    elseif has_door or random() < 0.6 then
      parts[#parts + 1] = houses.window(left + bay / 2, style, random() < 0.5)
    else
      local rising = i <= bays / 2
      parts[#parts + 1] = timber({ left, rising and 0 or STOREY }, { left + bay, rising and STOREY or 0 })
    end
  end
  return S.group(parts)
end

local function storey(width, depth, style, random, has_door)
  local function side(yaw, length, out, door)
    return S.group { rotation = { 0, yaw, 0 }, S.group { position = { 0, 0, out / 2 }, wall(length, style, random, door) } }
  end
  return S.group {
    slab({ width, STOREY, depth }, { 0, 0, 0 }, style.plaster, { vary = 0.02 }),
    slab({ width + 0.22, 0.2, depth + 0.22 }, { 0, STOREY - 0.19, 0 }, TIMBER),
    side(0, width, depth, has_door), side(90, depth, width), side(180, width, depth), side(270, depth, width),
  }
end

--- Overlapping rows of tiles or thatch on both sides of a ridge along X, with the eaves at y = 0.
function houses.roof(width, depth, rise, color, random)
  local rows = math.max(math.floor(depth * 0.8), 2)
  local slope, pitch = math.sqrt(rise ^ 2 + (depth / 2) ^ 2) + 0.55, math.deg(math.atan2(rise, depth / 2))
  local function side(yaw)
    return S.group { rotation = { 0, yaw, 0 }, S.group {
      position = { 0, rise + 0.12, 0 }, rotation = { pitch, 0, 0 },
      S.each(rows, function(row)
        return S.box {
          position = { 0, 0.05, (row - 0.5) * slope / rows }, rotation = { -6, 0, 0 }, size = { width + 0.9, 0.16, slope / rows + 0.15 },
          color = P.shade(color, random(0.8, 0.98)), rough = 0.035, seed = prop.seed(random),
        }
      end),
    } }
  end
  local ridge = width / 2 + 0.55
  return S.group {
    side(0), side(180),
    S.beam { from = { -ridge, rise + 0.2, 0 }, to = { ridge, rise + 0.2, 0 }, radius = 0.2, color = P.shade(color, 0.72) },
  }
end

local function gables(width, depth, rise, style)
  return S.group {
    S.extrusion { rotation = { 0, 90, 0 }, outline = { { -depth / 2, 0 }, { 0, rise }, { depth / 2, 0 } }, depth = width, color = style.plaster },
    S.group {
      position = { width / 2, 0, 0 }, rotation = { 0, 90, 0 }, mirror = true,
      timber({ 0, 0 }, { 0, rise - 0.1 }), timber({ -depth / 4, rise / 2 }, { 0, 0 }), timber({ depth / 4, rise / 2 }, { 0, 0 }),
    },
  }
end

--- `fields` has seed, width, depth, roof and paint (two colours), and perhaps `storeys = 2`.
function houses.new(fields)
  args.check(fields, "houses.new", "seed width depth paint storeys roof")
  local random, width, depth = rng(fields.seed), fields.width, fields.depth
  local style = { paint = fields.paint, plaster = P.mix(P.plaster, P.sand, random(0, 0.5)) }
  local storeys = fields.storeys or 1
  local jetty = (storeys - 1) * JETTY * 2
  local eaves, rise = PLINTH + storeys * STOREY, (depth + jetty) * random(0.48, 0.58)
  local chimney = { width * 0.28 * (random() < 0.5 and -1 or 1), eaves + rise + 1, -depth * 0.14 }
  return prop.new("House", {
    shapes = {
      slab({ width + 0.3, PLINTH + 0.8, depth + 0.3 }, { 0, -0.8, 0 }, P.mix(P.rock, P.stone, 0.4)),
      S.each(storeys, function(i)
        local wider = (i - 1) * JETTY * 2
        return S.group { position = { 0, PLINTH + (i - 1) * STOREY, 0 }, storey(width + wider, depth + wider, style, random, i == 1) }
      end),
      S.group {
        position = { 0, eaves, 0 },
        gables(width + jetty, depth + jetty, rise, style), houses.roof(width + jetty, depth + jetty, rise, fields.roof, random),
      },
      slab({ 0.9, rise + 0.8, 0.9 }, { chimney[1], eaves, chimney[3] }, P.stone, { taper = { 0.8, 0.8 }, vary = 0.08 }),
      slab({ 0.95, 0.2, 0.95 }, { chimney[1], chimney[2] - 0.2, chimney[3] }, P.rock),
    },
    prop.block { width + 0.4, eaves + rise / 2, depth + 0.4 },
    object "Smoke" { position = chimney, ParticleSystem { effect = "particles/chimney_smoke" } },
  })
end

return houses
