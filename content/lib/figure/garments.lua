-- The six pieces of a suit, by cut. Each takes a look of lib/figure/suits and gives its shapes, and any bare skin.

local args = require "lib/args"
local P, S, B = require "lib/palette", require "lib/shapes", require "lib/figure/body"

local function dark(color) return P.shade(color, 0.72) end

local function jewel(look, position, radius)
  return S.blob { position = position, radius = radius, detail = 0, color = look.gem or look.trim, glow = look.gem and 0.6 or 0 }
end

local function trunk(from, to, slack, fields) return B.column(B.span(B.TRUNK, from, to, slack), fields) end
local function arms(from, to, slack, fields) return B.limbs(B.span(B.ARM, from, to, slack), fields) end
local function legs(from, to, slack, fields) return B.limbs(B.span(B.LEG, from, to, slack), fields) end

local function belt(color, buckle)
  return S.group {
    trunk(1.025, 1.085, 0.024, { color = color }),
    B.on("Belly", { S.box { position = B.front(B.TRUNK, 0, 1.055, 0.024), size = { 0.07, 0.066, 0.016 }, color = buckle } }),
  }
end

--- A strip down the front of the trunk, from one { x, y } to another.
local function band(from, to, width, color, lift)
  local rings = B.span(B.TRUNK, from[2], to[2])
  return S.each(#rings - 1, function(i)
    local function edge(step, offset)
      local t = (rings[step + 1][1] - from[2]) / (to[2] - from[2])
      return B.front(B.TRUNK, from[1] + (to[1] - from[1]) * t + offset, from[2] + (to[2] - from[2]) * t, lift)
    end
    local path = { edge(i - 1, -width / 2), edge(i - 1, width / 2), edge(i, width / 2), edge(i, -width / 2) }
    return S.polygon { path = path, color = color, vary = 0, bone = B.bone(B.ring(B.TRUNK, path[1][2] + 0.03)[4]) }
  end)
end

--- Each half of a skirt goes with its leg, so that no knee ever shows through.
local function skirt(hem, flare, color, border)
  local low = hem < 0.5 and "Shin" or "UpperLeg"
  local function ring(y, bone)
    local spread = flare * (1.03 - y) / (1.03 - hem)
    return { y, 0.225 + spread * 0.8, 0.255 + spread, bone, x = 0.082 + spread * 0.22 }
  end
  local rings = { ring(hem, low), ring(hem + 0.035, low), ring(0.88, "Hip"), { 1.04, 0.19, 0.225, "Belly", x = 0.068 } }
  if hem < 0.5 then table.insert(rings, 3, ring(0.56, "UpperLeg")) end
  return B.limbs(rings, { sides = 8, colors = { border, color } })
end

local function collar(height, color)
  return B.column({ { 1.485, 0.23, 0.20, "Chest", z = -0.008 }, { 1.52 + height, 0.16, 0.16, "Chest", z = -0.012 } }, { sides = 8, color = color })
end

local function breeches(color)
  return S.group { trunk(0.83, 1.05, 0, { color = color }), legs(0.12, 0.98, 0, { color = color }) }
end

local function boots(top, color, cuff, curl)
  local shaft = B.span(B.LEG, 0.07, top - 0.06, 0.011)
  local rings = concat(shaft, { B.ring(B.LEG, top - 0.058, 0.019), B.ring(B.LEG, top, 0.023) })
  local colors = map(rings, function(_, i) return i >= #shaft and cuff or color end)
  return S.group { B.limbs(rings, { colors = colors }), B.feet(color, curl) }
end

local function bracers(color, rim)
  return B.limbs({ B.ring(B.ARM, 0.9, 0.01), B.ring(B.ARM, 1.04, 0.014), B.ring(B.ARM, 1.07, 0.021) }, { colors = { color, rim } })
end

local function shoulder_cap(size, drop, color, rim)
  return S.lathe {
    position = { 0.225 + drop * 0.3, 1.405 - drop, 0 }, rotation = { 0, 0, -24 }, scale = { size, size, size }, sides = 7,
    profile = { { 0.118, 0 }, { 0.115, 0.022 }, { 0.085, 0.085 }, { 0, 0.118 } }, colors = { rim, color },
  }
end

local function mantle(hem, color, border)
  return B.column({
    { hem, 0.57, 0.325, "Chest" }, { hem + 0.025, 0.57, 0.315, "Chest" }, { 1.485, 0.5, 0.245, "Chest" }, { 1.55, 0.17, 0.17, "Chest", z = -0.01 },
  }, { colors = { border, color } })
end

local plate = {}

function plate.torso(look)
  return {
    trunk(1.03, 1.2, 0.01, { color = look.cloth }), trunk(1.14, 1.5, 0.022, { colors = { dark(look.main), look.main } }),
    arms(0.895, 1.492, 0, { colors = { P.iron, P.iron, look.cloth } }), collar(0.035, dark(look.main)),
    band({ 0, 1.15 }, { 0, 1.46 }, 0.085, look.cloth, 0.029), belt(P.bark, look.rank > 0 and P.gold or P.steel),
    skirt(0.76, 0.04, look.cloth, look.trim),
    look.rank > 0 and B.on("Chest", { jewel(look, B.front(B.TRUNK, 0, 1.36, 0.024), 0.036) }) or nil,
  }
end

function plate.helmet(look)
  local horn = S.tube {
    path = { { 0.1, 1.78, 0 }, { 0.18, 1.8, 0.01 }, { 0.22, 1.88, 0.03 }, { 0.2, 1.97, 0.05 } }, radii = { 0.035, 0.03, 0.02, 0.002 },
    sides = 5, color = look.trim, mirror = true,
  }
  local plume = S.extrusion {
    rotation = { 0, -90, 0 }, depth = 0.04, bevel = 0.012, color = look.cloth,
    outline = { { 0.06, 1.84 }, { 0.08, 1.93 }, { -0.02, 1.97 }, { -0.14, 1.92 }, { -0.21, 1.76 }, { -0.11, 1.8 } },
  }
  return {
    B.shell { low = { 1.735, 1.72, 1.6, 1.6, 1.59 }, slack = 0.02, color = look.main, trim = dark(look.main), hang = true, vary = 0.04 },
    B.column(B.span(B.HEAD, 1.735, 1.762, 0.026), { color = look.trim }),
    B.on("Head", {
      S.box { position = { 0, 1.715, 0.137 }, size = { 0.022, 0.08, 0.012 }, color = look.main },
      look.rank == 3 and horn or look.rank > 0 and plume or S.cone { position = { 0, 1.85, -0.005 }, radius = 0.03, height = 0.06, sides = 5, color = look.main },
    }),
  }
end

function plate.trousers(look)
  return {
    breeches(P.shade(P.iron, 0.8)), legs(0.57, 0.8, 0.01, { color = dark(look.main) }),
    B.on_both("Knee", { S.blob { position = { 0.1, 0.52, 0.045 }, size = { 0.125, 0.14, 0.11 }, detail = 0, color = look.main } }),
  }
end

function plate.boots(look) return { boots(0.44, look.main, look.trim) } end
function plate.gloves(look) return { B.hands(0.005, dark(look.main)), bracers(look.main, look.trim) } end

function plate.shoulders(look)
  local spike = S.cone { position = { 0.26, 1.49, 0 }, rotation = { 0, 0, -30 }, radius = 0.035, height = 0.06 * look.rank, sides = 5, color = look.trim }
  return {
    B.on_both("Armpit", { shoulder_cap(1.05 + look.rank * 0.06, 0, look.main, look.trim), look.rank > 1 and spike or nil }),
    B.on_both("UpperArm", { shoulder_cap(0.82, 0.065, dark(look.main), look.trim) }),
  }
end

local leather = {}

function leather.torso(look)
  return {
    trunk(1.03, 1.51, 0.01, { color = look.main }), arms(0.895, 1.492, 0, { color = look.cloth }),
    band({ -0.09, 1.09 }, { 0.1, 1.46 }, 0.05, P.bark, 0.019), belt(P.bark, look.rank > 0 and look.trim or P.steel),
    skirt(0.78, 0.03, look.cloth, look.trim), collar(0.04, look.cloth),
    B.on("Chest", { S.blob { position = { 0, 1.49, -0.115 }, size = { 0.25, 0.17, 0.13 }, detail = 0, color = dark(look.cloth) } }),
    B.on("Hips", { S.box { position = { 0.12, 0.99, 0.115 }, rotation = { 0, 32, 0 }, size = { 0.08, 0.09, 0.05 }, color = P.wood } }),
  }
end

function leather.helmet(look)
  return {
    B.shell { low = { 1.765, 1.73, 1.55, 1.53, 1.52 }, slack = 0.028, color = look.cloth, trim = look.trim, hang = true },
    B.on("Head", {
      S.tube { path = { { 0, 1.77, -0.06 }, { 0, 1.76, -0.17 }, { 0, 1.66, -0.23 } }, radii = { 0.095, 0.055, 0.004 }, sides = 5, color = look.cloth },
      look.rank > 0 and S.blob { position = { 0.125, 1.84, -0.04 }, rotation = { -35, 0, -15 }, size = { 0.02, 0.22, 0.06 }, detail = 0, color = look.gem or P.red } or nil,
    }),
  }
end

function leather.trousers(look) return { breeches(P.mix(dark(look.main), P.slate, 0.3)), legs(0.68, 0.72, 0.007, { color = look.trim }) } end
function leather.boots(look) return { boots(0.47, dark(look.main), look.main) } end
function leather.gloves(look) return { B.hands(0.002, dark(look.main)), bracers(look.main, look.trim) } end

function leather.shoulders(look)
  return { B.on_both("Armpit", { shoulder_cap(0.9, -0.012, look.main, look.trim), jewel(look, { 0.24, 1.45, 0.085 }, 0.02) }) }
end

local cloth = {}

function cloth.torso(look)
  local sleeve = concat({ { 0.93, 0.165, 0.19, "Forearm", x = 0.272, z = -0.015 }, { 0.965, 0.16, 0.18, "Forearm", x = 0.268, z = -0.013 } }, B.span(B.ARM, 1.15, 1.492, 0.007))
  return {
    trunk(1.03, 1.51, 0.008, { color = look.main }), B.limbs(sleeve, { colors = { look.trim, look.main } }),
    arms(0.895, 0.95, 0, { color = look.cloth }), skirt(0.27, 0.1, look.main, look.trim), collar(0.045, look.trim),
    band({ 0, 1.08 }, { 0, 1.46 }, 0.055, look.trim, 0.015), belt(look.rank > 0 and look.trim or P.leather, look.gem or P.gold),
  }
end

function cloth.helmet(look)
  return {
    -- The hat takes the hair's place, so it brings a hood of its own.
    B.shell { low = { 1.78, 1.76, 1.64, 1.6, 1.58 }, slack = 0.012, color = dark(look.main), hang = true },
    B.on("Head", {
      S.group {
        position = { 0, 1.775, -0.005 }, rotation = { -9, 0, 0 },
        S.cylinder { radius = 0.245, top = 0.13, height = 0.035, sides = 10, color = dark(look.main) },
        S.tube {
          path = { { 0, 0.02, 0 }, { 0, 0.075, 0 }, { 0, 0.2, -0.015 }, { 0, 0.3, -0.06 }, { 0, 0.33, -0.15 } },
          radii = { 0.138, 0.124, 0.075, 0.04, 0.004 }, colors = { look.trim, look.main }, sides = 8,
        },
        jewel(look, { 0, 0.055, 0.125 }, 0.028),
      },
    }),
  }
end

function cloth.trousers(look) return { breeches(look.cloth) } end
function cloth.boots(look) return { boots(0.24, P.mix(dark(look.main), P.bark, 0.6), look.trim, 0.035) } end
function cloth.gloves(look) return { B.hands(0.002, look.trim) } end

function cloth.shoulders(look)
  return { mantle(1.33, dark(look.main), look.trim), B.on("Chest", { jewel(look, { 0, 1.45, 0.135 }, 0.03) }) }
end

local outlaw = { gloves = leather.gloves }

function outlaw.torso(look)
  return {
    trunk(0.9, 1.51, 0.012, { color = look.main }), arms(1.32, 1.492, 0.005, { color = look.cloth }),
    band({ 0.09, 1.09 }, { -0.1, 1.46 }, 0.06, P.leather, 0.02), trunk(1.01, 1.11, 0.024, { color = look.trim }),
    B.on_both("Hip", { S.box { position = { 0.17, 0.93, 0.03 }, rotation = { 0, 0, 10 }, size = { 0.025, 0.2, 0.08 }, color = look.trim } }),
    collar(0.05, look.trim),
  }, { arms(0.895, 1.33, 0) }
end

function outlaw.helmet(look)
  return {
    B.shell { low = { 1.748, 1.74, 1.71, 1.66, 1.63 }, slack = 0.012, color = look.main },
    B.shell { low = { 1.565, 1.565, 1.58 }, high = { 1.682, 1.672, 1.66 }, corners = 3, slack = 0.026, color = look.trim },
    B.on("Head", { S.cone { position = { 0, 1.7, -0.1 }, rotation = { -135, 0, 0 }, radius = 0.035, height = 0.14, sides = 4, color = look.trim } }),
  }
end

function outlaw.trousers(look) return { breeches(look.cloth) } end
function outlaw.boots(look) return { boots(0.36, look.main, P.leather) } end
function outlaw.shoulders(look) return { B.on("Armpit", { shoulder_cap(1, 0, P.iron, look.trim) }, "Right") } end

-- What a figure wears when it wears nothing.
local plain = {}

function plain.torso()
  return { trunk(1.04, 1.51, 0.005, { color = P.plaster }), arms(1.26, 1.492, 0.004, { color = P.plaster }) }, { arms(0.895, 1.28, -0.003) }
end

function plain.trousers() return { breeches(P.soil) } end
function plain.boots() return { boots(0.2, P.leather, P.bark) } end
function plain.gloves() return {}, { B.hands(0) } end
function plain.sash() return { trunk(1.03, 1.075, 0.012, { color = P.leather }) } end

local cuts = { plate = plate, leather = leather, cloth = cloth, outlaw = outlaw, plain = plain }

-- A garment is built from its suit's look; see lib/figure/suits.
for cut_name, cut in pairs(cuts) do
  for name, build in pairs(cut) do
    cut[name] = function(look, ...)
      args.check(look, cut_name .. "." .. name, "cut rank main trim cloth gem")
      return build(look, ...)
    end
  end
end

return cuts
