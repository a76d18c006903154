-- The bodies of four-legged beasts. Each gives the SkinnedMeshRenderer for the object that holds the skeleton's bones.

local args = require "lib/args"
local P, S, skeletons = require "lib/palette", require "lib/shapes", require "lib/skeletons/quadruped"

--- Modelling on one skeleton. Points are { height, forward }, as in the skeleton.
local function sculptor(skeleton)
  local index, tools = {}, {}
  for i, bone in ipairs(skeleton.bones) do index[bone.name] = i - 1 end

  function tools.on(bone, shapes) return S.group(with(shapes, { bone = index[bone] })) end

  --- Ovals { bone, height, forward, width, depth } strung from back to front; `tilt` pitches them all.
  function tools.barrel(rings, fields, tilt)
    local c, s = math.cos(math.rad(tilt or 0)), math.sin(math.rad(tilt or 0))
    return S.loft(with({
      sides = 8, rotation = { tilt or 0, 0, 0 },
      sections = map(rings, function(r) return { at = { 0, r[2] * c + r[3] * s, r[3] * c - r[2] * s }, size = { r[4], r[5] } } end),
      bones = map(rings, function(r) return index[r[1]] end),
    }, fields))
  end

  --- A pair of legs. Each ring is { part, height, forward, width, depth }, from the top down.
  function tools.legs(pair, rings, colors)
    return S.each(2, function(i)
      local leg = (i == 1 and "Left" or "Right") .. pair
      local upright = map(rings, function(r) return { leg .. r[1], r[2], r[3], r[4], r[5] } end)
      return tools.barrel(upright, { sides = 6, colors = colors, position = { skeleton:at(leg .. "Foot")[1], 0, 0 } }, 90)
    end)
  end

  function tools.renderer(shapes)
    return SkinnedMeshRenderer {
      mesh = S.mesh(shapes), rootBone = ref "Hips", bones = map(skeleton.bones, function(bone) return ref(bone.name) end),
    }
  end

  return tools
end

local beasts = {}

--- `look` has `coat`, `mane`, `socks` and `blanket`; without it the horse is a bay.
function beasts.horse(look)
  args.check(look, "beasts.horse", "coat mane socks blanket")
  look = with({ coat = P.mix(P.wood, P.tile, 0.3), mane = P.mix(P.ink, P.bark, 0.4), socks = P.plaster, blanket = P.blue }, look)
  local T, coat = sculptor(skeletons.horse), look.coat
  local leg_colors = { coat, coat, coat, P.shade(coat, 0.75), look.socks, look.socks, P.iron }
  return T.renderer {
    T.barrel({
      { "Hips", 1.28, -0.9, 0.2, 0.26 }, { "Hips", 1.22, -0.76, 0.48, 0.52 }, { "Hips", 1.2, -0.48, 0.6, 0.64 }, { "Spine", 1.16, -0.08, 0.56, 0.62 },
      { "Chest", 1.16, 0.3, 0.56, 0.68 }, { "Chest", 1.2, 0.6, 0.5, 0.62 }, { "Chest", 1.2, 0.78, 0.26, 0.34 },
    }, { color = coat, sides = 10 }),
    T.barrel({
      { "Chest", 1.2, 0.48, 0.4, 0.56 }, { "Neck", 1.46, 0.72, 0.29, 0.44 }, { "UpperNeck", 1.7, 0.92, 0.21, 0.31 }, { "Head", 1.93, 1.1, 0.17, 0.22 },
    }, { color = coat }, -50),
    T.barrel({
      { "Head", 1.97, 1.06, 0.13, 0.14 }, { "Head", 1.85, 1.17, 0.23, 0.3 }, { "Head", 1.7, 1.35, 0.16, 0.2 }, { "Head", 1.6, 1.47, 0.155, 0.18 }, { "Head", 1.55, 1.54, 0.1, 0.11 },
    }, { colors = { coat, coat, coat, P.shade(look.mane, 1.5) } }, 42),
    T.barrel({
      { "Chest", 1.5, 0.36, 0.03, 0.06 }, { "Neck", 1.63, 0.56, 0.09, 0.2 }, { "UpperNeck", 1.84, 0.8, 0.09, 0.2 }, { "Head", 2.02, 1.03, 0.08, 0.15 }, { "Head", 2.0, 1.2, 0.03, 0.04 },
    }, { color = look.mane, sides = 4, vary = 0.12 }, -40),
    T.barrel({
      { "Hips", 1.44, -0.82, 0.07, 0.08 }, { "Tail2", 1.27, -1.01, 0.15, 0.17 }, { "Tail3", 0.94, -1.08, 0.18, 0.2 }, { "Tail3", 0.58, -1.08, 0.03, 0.04 },
    }, { color = look.mane, sides = 6, vary = 0.12 }, 110),
    T.legs("Front", {
      { "UpperLeg", 1.3, 0.56, 0.16, 0.3 }, { "LowerLeg", 0.9, 0.46, 0.19, 0.24 }, { "LowerLeg", 0.54, 0.5, 0.1, 0.11 }, { "Cannon", 0.45, 0.505, 0.115, 0.125 },
      { "Cannon", 0.32, 0.5, 0.08, 0.085 }, { "Foot", 0.14, 0.5, 0.11, 0.115 }, { "Foot", 0.08, 0.52, 0.12, 0.13 }, { "Foot", 0, 0.53, 0.15, 0.165 },
    }, leg_colors),
    T.legs("Hind", {
      { "UpperLeg", 1.34, -0.58, 0.18, 0.4 }, { "LowerLeg", 0.94, -0.52, 0.23, 0.37 }, { "LowerLeg", 0.62, -0.66, 0.11, 0.15 }, { "Cannon", 0.52, -0.71, 0.115, 0.14 },
      { "Cannon", 0.34, -0.68, 0.08, 0.09 }, { "Foot", 0.14, -0.66, 0.11, 0.115 }, { "Foot", 0.08, -0.64, 0.12, 0.13 }, { "Foot", 0, -0.63, 0.15, 0.165 },
    }, leg_colors),
    T.on("Head", {
      S.cone { position = { 0.06, 1.97, 1.08 }, rotation = { 8, 0, -14 }, radius = 0.04, height = 0.16, sides = 4, color = coat, mirror = true },
      S.blob { position = { 0.092, 1.865, 1.235 }, radius = 0.022, detail = 0, color = P.ink, mirror = true },
      S.blob { position = { 0, 1.825, 1.355 }, rotation = { 47, 0, 0 }, size = { 0.06, 0.04, 0.34 }, detail = 0, color = look.socks },
      S.torus { position = { 0, 1.665, 1.39 }, rotation = { 132, 0, 0 }, scale = { 0.85, 1, 1 }, radius = 0.098, thickness = 0.026, color = P.bark },
      S.beam { from = { 0.084, 1.66, 1.39 }, to = { 0.112, 1.92, 1.09 }, radius = 0.012, color = P.bark, mirror = true },
    }),
    T.barrel({
      { "Spine", 1.27, -0.3, 0.6, 0.47 }, { "Spine", 1.25, -0.24, 0.615, 0.5 }, { "Spine", 1.25, 0.26, 0.615, 0.52 }, { "Spine", 1.27, 0.32, 0.59, 0.5 },
    }, { colors = { P.gold, look.blanket, P.gold }, sides = 10, vary = 0.02 }),
    T.barrel({
      { "Spine", 1.53, -0.22, 0.24, 0.16 }, { "Spine", 1.43, -0.1, 0.44, 0.2 }, { "Spine", 1.42, 0.14, 0.44, 0.2 }, { "Spine", 1.53, 0.28, 0.14, 0.16 },
    }, { color = P.leather }),
    T.on("Spine", { S.torus { position = { 0, 1.17, 0.1 }, rotation = { 90, 0, 0 }, scale = { 0.95, 1.6, 1.02 }, radius = 0.315, thickness = 0.04, sides = 10, color = P.bark } }),
  }
end

--- `look` has `coat`, `belly` and `eyes`; without it the wolf is grey.
function beasts.wolf(look)
  args.check(look, "beasts.wolf", "coat belly eyes")
  look = with({ coat = P.mix(P.rock, P.slate, 0.5), belly = P.mix(P.stone, P.snow, 0.4), eyes = P.flame }, look)
  local T, coat, back = sculptor(skeletons.wolf), look.coat, P.shade(look.coat, 0.68)
  local leg_colors = { coat, coat, look.belly }
  return T.renderer {
    T.barrel({
      { "Hips", 0.66, -0.5, 0.1, 0.12 }, { "Hips", 0.63, -0.36, 0.26, 0.27 }, { "Spine", 0.64, -0.1, 0.23, 0.24 }, { "Chest", 0.59, 0.16, 0.31, 0.38 }, { "Chest", 0.6, 0.38, 0.26, 0.33 },
    }, { color = coat, vary = 0.07 }),
    T.barrel({
      { "Hips", 0.73, -0.44, 0.05, 0.04 }, { "Spine", 0.735, -0.1, 0.15, 0.08 }, { "Chest", 0.77, 0.2, 0.2, 0.12 }, { "Neck", 0.83, 0.42, 0.08, 0.08 },
    }, { color = back, sides = 4, vary = 0.1 }),
    T.barrel({
      { "Chest", 0.62, 0.28, 0.28, 0.3 }, { "Neck", 0.67, 0.39, 0.37, 0.42 }, { "UpperNeck", 0.76, 0.52, 0.25, 0.28 }, { "Head", 0.81, 0.6, 0.18, 0.18 },
    }, { colors = { coat, P.mix(coat, look.belly, 0.55), coat }, rough = 0.012, vary = 0.1 }, -25),
    T.barrel({
      { "Head", 0.82, 0.54, 0.14, 0.14 }, { "Head", 0.82, 0.63, 0.235, 0.2 }, { "Head", 0.805, 0.73, 0.125, 0.125 }, { "Head", 0.785, 0.88, 0.07, 0.06 },
    }, { colors = { coat, coat, P.mix(coat, look.belly, 0.5) } }),
    T.barrel({ { "Jaw", 0.745, 0.64, 0.12, 0.06 }, { "Jaw", 0.742, 0.86, 0.05, 0.028 } }, { color = look.belly, sides = 6 }),
    T.barrel({
      { "Hips", 0.7, -0.44, 0.06, 0.06 }, { "Tail2", 0.62, -0.61, 0.13, 0.13 }, { "Tail3", 0.5, -0.73, 0.14, 0.14 }, { "Tail3", 0.35, -0.84, 0.01, 0.01 },
    }, { colors = { back, coat, look.belly }, sides = 5 }, 140),
    T.legs("Front", {
      { "UpperLeg", 0.68, 0.31, 0.1, 0.17 }, { "LowerLeg", 0.42, 0.23, 0.1, 0.12 }, { "Cannon", 0.17, 0.28, 0.06, 0.065 }, { "Foot", 0.05, 0.295, 0.062, 0.07 }, { "Foot", 0, 0.32, 0.085, 0.125 },
    }, leg_colors),
    T.legs("Hind", {
      { "UpperLeg", 0.7, -0.35, 0.1, 0.2 }, { "LowerLeg", 0.44, -0.27, 0.115, 0.18 }, { "Cannon", 0.22, -0.42, 0.058, 0.07 }, { "Foot", 0.05, -0.395, 0.06, 0.066 }, { "Foot", 0, -0.37, 0.085, 0.125 },
    }, leg_colors),
    T.on("Head", {
      S.cone { position = { 0.065, 0.88, 0.59 }, rotation = { -8, 0, -14 }, radius = 0.052, height = 0.125, sides = 3, color = back, mirror = true },
      S.box { position = { 0.056, 0.848, 0.698 }, rotation = { 0, 35, 18 }, size = { 0.034, 0.016, 0.02 }, color = look.eyes, glow = 0.8, mirror = true },
      S.box { position = { 0, 0.797, 0.885 }, size = { 0.045, 0.035, 0.035 }, color = P.ink },
      S.cone { position = { 0.025, 0.765, 0.84 }, rotation = { 180, 0, 0 }, radius = 0.009, height = 0.035, sides = 3, color = P.snow, mirror = true },
    }),
  }
end

--- `look` has `coat`, `muzzle`, `eyes` and `embers`, the glowing cracks of a beast with fire in its blood; without it the
-- bear is brown.
function beasts.bear(look)
  args.check(look, "beasts.bear", "coat muzzle eyes embers")
  look = with({ coat = P.mix(P.bark, P.soil, 0.45), muzzle = P.mix(P.wood, P.straw, 0.3), eyes = P.ink }, look)
  local T, coat = sculptor(skeletons.bear), look.coat
  local dark, pale = P.shade(coat, 0.7), P.mix(coat, look.muzzle, 0.5)
  local leg_colors = { coat, coat, dark, dark, P.shade(dark, 0.7) }
  local shapes = {
    T.barrel({
      { "Hips", 0.86, -0.86, 0.2, 0.22 }, { "Hips", 0.86, -0.76, 0.48, 0.54 }, { "Hips", 0.88, -0.54, 0.64, 0.68 }, { "Spine", 0.92, -0.14, 0.68, 0.74 },
      { "Chest", 0.94, 0.2, 0.66, 0.8 }, { "Chest", 0.92, 0.42, 0.58, 0.72 }, { "Chest", 0.9, 0.56, 0.4, 0.5 },
    }, { color = coat, sides = 10, rough = 0.02, vary = 0.05 }),
    -- The hump of muscle over the shoulders.
    T.barrel({
      { "Spine", 1.17, -0.22, 0.24, 0.1 }, { "Spine", 1.24, 0.02, 0.44, 0.18 }, { "Chest", 1.29, 0.24, 0.5, 0.22 }, { "Neck", 1.21, 0.48, 0.38, 0.18 },
    }, { color = P.shade(coat, 0.88), sides = 8, rough = 0.015, vary = 0.06 }),
    T.barrel({
      { "Chest", 0.96, 0.44, 0.54, 0.66 }, { "Neck", 0.97, 0.6, 0.5, 0.56 }, { "UpperNeck", 0.93, 0.74, 0.42, 0.46 }, { "Head", 0.91, 0.84, 0.36, 0.38 },
    }, { colors = { coat, coat, pale }, rough = 0.015, vary = 0.08 }),
    T.barrel({
      { "Head", 0.93, 0.8, 0.3, 0.3 }, { "Head", 0.94, 0.9, 0.36, 0.34 }, { "Head", 0.9, 1.0, 0.3, 0.27 }, { "Head", 0.85, 1.1, 0.19, 0.17 }, { "Head", 0.84, 1.19, 0.13, 0.11 },
    }, { colors = { coat, coat, coat, look.muzzle, look.muzzle } }),
    T.barrel({ { "Jaw", 0.8, 0.94, 0.2, 0.08 }, { "Jaw", 0.785, 1.14, 0.1, 0.05 } }, { color = look.muzzle, sides = 6 }),
    T.barrel({ { "Hips", 0.9, -0.82, 0.08, 0.08 }, { "Tail2", 0.86, -0.9, 0.11, 0.1 }, { "Tail3", 0.82, -0.93, 0.02, 0.02 } }, { color = dark, sides = 5 }, 120),
    T.legs("Front", {
      { "UpperLeg", 0.9, 0.36, 0.26, 0.36 }, { "LowerLeg", 0.5, 0.4, 0.21, 0.25 }, { "Cannon", 0.2, 0.42, 0.17, 0.19 }, { "Foot", 0.08, 0.46, 0.18, 0.23 }, { "Foot", 0, 0.5, 0.2, 0.3 },
    }, leg_colors),
    T.legs("Hind", {
      { "UpperLeg", 0.9, -0.58, 0.28, 0.44 }, { "LowerLeg", 0.54, -0.5, 0.23, 0.32 }, { "Cannon", 0.22, -0.62, 0.17, 0.21 }, { "Foot", 0.08, -0.56, 0.18, 0.25 }, { "Foot", 0, -0.5, 0.2, 0.32 },
    }, leg_colors),
    T.on("Head", {
      S.blob { position = { 0.13, 1.09, 0.83 }, size = { 0.13, 0.13, 0.07 }, detail = 1, color = dark, mirror = true },
      S.blob { position = { 0.12, 1.085, 0.85 }, size = { 0.07, 0.07, 0.03 }, detail = 0, color = P.shade(look.muzzle, 0.8), mirror = true },
      S.box { position = { 0.085, 0.97, 0.99 }, rotation = { 0, 30, 10 }, size = { 0.028, 0.02, 0.016 }, color = look.eyes, glow = look.embers and 0.9 or 0, mirror = true },
      S.box { position = { 0, 0.87, 1.21 }, size = { 0.07, 0.05, 0.04 }, color = P.ink },
      S.cone { position = { 0.03, 0.8, 1.12 }, rotation = { 180, 0, 0 }, radius = 0.012, height = 0.045, sides = 3, color = P.bone, mirror = true },
    }),
  }
  if look.embers then
    -- Cracks that glow along the hump and the flanks, as if the fire inside showed through.
    local random = rng(11)
    local cracks = {}
    for i = 1, 16 do
      local z, side = -0.6 + 1.05 * (i - 1) / 15, i % 2 == 0 and 1 or -1
      local x = side * random(0.03, 0.2)
      -- Along the top of the back, which rises from the croup to the hump.
      local top = (z < 0.25 and 1.2 + 0.14 * (z + 0.6) / 0.85 or 1.34 - 0.16 * (z - 0.25)) - 0.35 * math.abs(x)
      cracks[i] = S.box {
        position = { x, top, z }, rotation = { 0, random(-50, 50), side * 20 * math.abs(x) / 0.2 },
        size = { random(0.1, 0.2), 0.03, 0.035 }, color = look.embers, glow = 1,
      }
    end
    shapes[#shapes + 1] = T.on("Spine", cracks)
  end
  return T.renderer(shapes)
end

--- `look` has `coat`, `belly` and `antlers` (a stag's, false for a hind); without it the deer is a red stag.
function beasts.deer(look)
  args.check(look, "beasts.deer", "coat belly antlers")
  look = with({ coat = P.mix(P.leather, P.autumn, 0.22), belly = P.mix(P.bone, P.sand, 0.35), antlers = true }, look)
  local T, coat, dark = sculptor(skeletons.deer), look.coat, P.shade(look.coat, 0.62)
  local leg_colors = { coat, coat, P.shade(coat, 0.85), dark, P.ink, P.ink }
  local antler = P.mix(P.bone, P.bark, 0.45)
  return T.renderer {
    T.barrel({
      { "Hips", 1.0, -0.6, 0.12, 0.14 }, { "Hips", 0.97, -0.5, 0.29, 0.36 }, { "Hips", 0.95, -0.34, 0.33, 0.42 }, { "Spine", 0.93, -0.06, 0.33, 0.44 },
      { "Chest", 0.92, 0.18, 0.34, 0.48 }, { "Chest", 0.94, 0.36, 0.28, 0.42 }, { "Chest", 0.98, 0.45, 0.14, 0.22 },
    }, { colors = { coat, coat, P.mix(coat, look.belly, 0.3) }, sides = 10, vary = 0.05 }),
    T.barrel({
      { "Chest", 1.0, 0.34, 0.22, 0.3 }, { "Neck", 1.14, 0.47, 0.16, 0.22 }, { "UpperNeck", 1.32, 0.58, 0.12, 0.16 }, { "Head", 1.47, 0.65, 0.11, 0.13 },
    }, { colors = { coat, P.mix(coat, look.belly, 0.4), coat } }, -55),
    T.barrel({
      { "Head", 1.55, 0.63, 0.09, 0.09 }, { "Head", 1.51, 0.7, 0.15, 0.14 }, { "Head", 1.45, 0.79, 0.1, 0.1 }, { "Head", 1.4, 0.88, 0.07, 0.075 },
      { "Head", 1.37, 0.93, 0.045, 0.05 },
    }, { colors = { coat, coat, coat, dark } }, 35),
    T.barrel({ { "Jaw", 1.42, 0.78, 0.07, 0.04 }, { "Jaw", 1.37, 0.9, 0.04, 0.025 } }, { color = look.belly, sides = 6 }, 35),
    T.on("Head", {
      S.blob { position = { 0.075, 1.6, 0.63 }, rotation = { -20, 20, -55 }, size = { 0.05, 0.16, 0.025 }, detail = 0, color = coat, mirror = true },
      S.blob { position = { 0.058, 1.525, 0.735 }, radius = 0.016, detail = 0, color = P.ink, mirror = true },
      S.blob { position = { 0, 1.385, 0.935 }, size = { 0.05, 0.03, 0.03 }, detail = 0, color = P.ink },
      look.antlers and S.group {
        mirror = true,
        S.tube { path = { { 0.03, 1.58, 0.64 }, { 0.1, 1.72, 0.6 }, { 0.15, 1.86, 0.62 }, { 0.16, 1.98, 0.7 } }, radii = { 0.018, 0.014, 0.011, 0.004 }, sides = 5, color = antler },
        S.tube { path = { { 0.08, 1.66, 0.61 }, { 0.1, 1.7, 0.72 } }, radii = { 0.01, 0.003 }, sides = 4, color = antler },
        S.tube { path = { { 0.13, 1.8, 0.61 }, { 0.18, 1.88, 0.52 } }, radii = { 0.009, 0.003 }, sides = 4, color = antler },
      } or nil,
    }),
    T.on("Hips", {
      S.blob { position = { 0, 0.96, -0.57 }, size = { 0.25, 0.3, 0.12 }, detail = 1, color = look.belly },
    }),
    T.barrel({ { "Tail1", 1.05, -0.58, 0.06, 0.04 }, { "Tail3", 0.95, -0.65, 0.05, 0.03 }, { "Tail3", 0.9, -0.66, 0.01, 0.01 } }, { color = dark, sides = 5 }, 150),
    T.legs("Front", {
      { "UpperLeg", 1.0, 0.34, 0.12, 0.2 }, { "LowerLeg", 0.68, 0.28, 0.07, 0.09 }, { "Cannon", 0.36, 0.32, 0.042, 0.05 }, { "Foot", 0.1, 0.32, 0.042, 0.05 },
      { "Foot", 0.04, 0.33, 0.05, 0.065 }, { "Foot", 0, 0.34, 0.056, 0.075 },
    }, leg_colors),
    T.legs("Hind", {
      { "UpperLeg", 1.02, -0.44, 0.13, 0.26 }, { "LowerLeg", 0.72, -0.34, 0.085, 0.13 }, { "Cannon", 0.44, -0.52, 0.042, 0.06 }, { "Foot", 0.1, -0.48, 0.042, 0.05 },
      { "Foot", 0.04, -0.47, 0.05, 0.065 }, { "Foot", 0, -0.46, 0.056, 0.075 },
    }, leg_colors),
  }
end

--- `look` has `coat` and `belly`; without it the hare is a brown one of the meadows.
function beasts.hare(look)
  args.check(look, "beasts.hare", "coat belly")
  look = with({ coat = P.mix(P.soil, P.straw, 0.38), belly = P.mix(P.bone, P.snow, 0.4) }, look)
  local T, coat = sculptor(skeletons.hare), look.coat
  local leg_colors = { coat, coat, P.mix(coat, look.belly, 0.4) }
  return T.renderer {
    T.barrel({
      { "Hips", 0.24, -0.25, 0.06, 0.06 }, { "Hips", 0.23, -0.21, 0.15, 0.16 }, { "Hips", 0.225, -0.13, 0.17, 0.19 }, { "Spine", 0.22, -0.02, 0.14, 0.16 },
      { "Chest", 0.2, 0.07, 0.12, 0.15 }, { "Chest", 0.21, 0.13, 0.08, 0.1 },
    }, { colors = { coat, coat, P.mix(coat, look.belly, 0.5) }, vary = 0.08, rough = 0.004 }),
    T.barrel({ { "Chest", 0.21, 0.1, 0.08, 0.1 }, { "Neck", 0.26, 0.16, 0.07, 0.08 }, { "Head", 0.3, 0.19, 0.06, 0.065 } }, { color = coat }, -40),
    T.barrel({
      { "Head", 0.325, 0.165, 0.05, 0.05 }, { "Head", 0.32, 0.2, 0.085, 0.085 }, { "Head", 0.3, 0.25, 0.06, 0.06 }, { "Head", 0.285, 0.29, 0.03, 0.03 },
    }, { colors = { coat, coat, P.mix(coat, look.belly, 0.3) } }, 20),
    T.on("Head", {
      S.blob { position = { 0.022, 0.42, 0.17 }, rotation = { -28, 0, -12 }, size = { 0.032, 0.15, 0.012 }, detail = 0, color = coat, mirror = true },
      S.blob { position = { 0.036, 0.49, 0.135 }, rotation = { -28, 0, -12 }, size = { 0.02, 0.035, 0.014 }, detail = 0, color = P.ink, mirror = true },
      S.blob { position = { 0.03, 0.33, 0.24 }, radius = 0.009, detail = 0, color = P.ink, mirror = true },
      S.blob { position = { 0, 0.288, 0.295 }, radius = 0.008, detail = 0, color = P.rose },
    }),
    T.on("Tail1", { S.blob { position = { 0, 0.26, -0.25 }, radius = 0.024, detail = 0, color = P.snow } }),
    T.legs("Front", {
      { "UpperLeg", 0.19, 0.11, 0.035, 0.05 }, { "LowerLeg", 0.12, 0.1, 0.025, 0.03 }, { "Cannon", 0.05, 0.12, 0.02, 0.025 }, { "Foot", 0.015, 0.13, 0.022, 0.035 },
      { "Foot", 0, 0.14, 0.025, 0.045 },
    }, leg_colors),
    T.legs("Hind", {
      { "UpperLeg", 0.25, -0.15, 0.06, 0.11 }, { "LowerLeg", 0.15, -0.09, 0.05, 0.08 }, { "Cannon", 0.08, -0.2, 0.025, 0.035 }, { "Foot", 0.02, -0.13, 0.025, 0.04 },
      { "Foot", 0, -0.08, 0.028, 0.05 },
    }, leg_colors),
  }
end

--- `look` has `scales`, `belly`, `wings`, `horns` and `eyes`; without it the dragon is the red of old embers.
function beasts.dragon(look)
  args.check(look, "beasts.dragon", "scales belly wings horns eyes")
  look = with({
    scales = P.mix(P.red, P.ink, 0.3), belly = P.mix(P.gold, P.leather, 0.35), wings = P.mix(P.red, P.tile, 0.5),
    horns = P.mix(P.bone, P.stone, 0.3), eyes = P.flame,
  }, look)
  local skeleton = skeletons.dragon
  local T, scales, back = sculptor(skeleton), look.scales, P.shade(look.scales, 0.62)
  local claw = P.shade(look.horns, 0.7)
  local function spikes(list, size)
    return S.group(map(list, function(s)
      return T.on(s[1], { S.cone {
        position = { 0, s[2], s[3] }, rotation = { -35, 0, 0 }, radius = size * s[4], height = 2.4 * size * s[4], sides = 4,
        color = look.horns,
      } })
    end))
  end
  local function claws(foot)
    local at = skeleton:at(foot)
    return T.on(foot, S.each(3, function(i)
      return S.cone {
        position = { at[1] + (i - 2) * 0.17, 0.08, at[3] + 0.32 - math.abs(i - 2) * 0.06 }, rotation = { 80, (i - 2) * 18, 0 },
        radius = 0.07, height = 0.32, sides = 4, color = claw,
      }
    end))
  end
  local function wing(side)
    local x = side == "Left" and -1 or 1
    local tip = skeleton.wing_tip
    local arm = {
      skeleton:at(side .. "Wing1"), skeleton:at(side .. "Wing2"), skeleton:at(side .. "Wing3"), { x * tip[1], tip[2], tip[3] },
    }
    local bones = { side .. "Wing1", side .. "Wing2", side .. "Wing3", side .. "Wing3" }
    local index = {}
    for i, bone in ipairs(skeleton.bones) do index[bone.name] = i - 1 end
    return S.group {
      -- Folded, the skin hangs from the arm like a cloak, deepest under the elbow.
      T.barrel({
        { side .. "Wing3", 2.15, -4.75, 0.05, 0.35 }, { side .. "Wing3", 2.3, -3.9, 0.07, 1.7 },
        { side .. "Wing3", 2.4, -2.9, 0.08, 2.2 }, { side .. "Wing2", 2.75, -0.7, 0.09, 2.7 },
        { side .. "Wing1", 2.75, 0.5, 0.08, 1.2 }, { side .. "Wing1", 2.9, 1.05, 0.05, 0.3 },
      }, { color = look.wings, sides = 4, vary = 0.08, position = { x * 1.22, 0, 0 } }),
      S.tube { path = arm, radii = { 0.2, 0.16, 0.12, 0.04 }, sides = 5, color = back, bones = map(bones, function(b) return index[b] end) },
      T.on(side .. "Wing2", { S.cone {
        position = { arm[2][1] + 0.05 * x, arm[2][2] + 0.05, arm[2][3] - 0.05 }, rotation = { -60, 0, 0 }, radius = 0.09,
        height = 0.45, sides = 4, color = claw,
      } }),
      -- The fingers that stretch the skin run down from the wrist.
      T.on(side .. "Wing3", {
        S.beam { from = arm[3], to = { x * 1.24, 1.35, -2.2 }, radius = 0.05, color = back },
        S.beam { from = arm[3], to = { x * 1.24, 1.5, -3.8 }, radius = 0.045, color = back },
      }),
    }
  end
  local leg_colors = { scales, scales, back, back, claw }
  return T.renderer {
    T.barrel({
      { "Hips", 2.2, -2.5, 0.95, 1.0 }, { "Hips", 2.2, -1.7, 1.55, 1.6 }, { "Spine", 2.3, -0.3, 1.85, 1.95 },
      { "Chest", 2.3, 0.9, 1.95, 2.05 }, { "Chest", 2.45, 1.75, 1.55, 1.6 }, { "Chest", 2.65, 2.2, 0.95, 1.0 },
    }, { colors = { scales, scales, P.mix(scales, look.belly, 0.35), scales }, sides = 10, vary = 0.07, rough = 0.03 }),
    -- The plates down the belly and the throat.
    T.barrel({
      { "Hips", 1.55, -1.7, 0.8, 0.25 }, { "Spine", 1.38, -0.3, 1.1, 0.3 }, { "Chest", 1.3, 0.9, 1.2, 0.3 }, { "Chest", 1.75, 1.9, 0.8, 0.3 },
    }, { color = look.belly, sides = 6, vary = 0.1 }),
    T.barrel({
      { "Chest", 2.6, 1.85, 1.05, 1.15 }, { "Neck", 2.85, 2.3, 0.85, 0.9 }, { "UpperNeck", 3.55, 3.0, 0.62, 0.66 }, { "Head", 4.15, 3.45, 0.52, 0.56 },
    }, { colors = { scales, P.mix(scales, look.belly, 0.3), scales }, sides = 8, vary = 0.08 }, -48),
    T.barrel({
      { "Head", 4.42, 3.28, 0.44, 0.48 }, { "Head", 4.38, 3.7, 0.7, 0.62 }, { "Head", 4.24, 4.2, 0.52, 0.42 },
      { "Head", 4.13, 4.7, 0.38, 0.3 }, { "Head", 4.08, 5.02, 0.22, 0.16 },
    }, { colors = { scales, scales, back, P.shade(back, 0.8) }, sides = 7, rough = 0.02 }, 8),
    T.barrel({ { "Jaw", 3.95, 3.7, 0.52, 0.26 }, { "Jaw", 3.9, 4.55, 0.32, 0.16 }, { "Jaw", 3.88, 4.95, 0.18, 0.08 } },
      { colors = { look.belly, scales }, sides = 6 }),
    T.barrel({
      { "Tail5", 0.35, -9.6, 0.04, 0.04 }, { "Tail5", 0.5, -8.4, 0.26, 0.26 }, { "Tail4", 0.85, -7.0, 0.42, 0.44 },
      { "Tail3", 1.3, -5.5, 0.62, 0.64 }, { "Tail2", 1.85, -4.0, 0.82, 0.86 }, { "Tail1", 2.2, -2.6, 1.0, 1.05 },
    }, { colors = { back, scales }, sides = 8, vary = 0.08 }, 14),
    T.on("Tail5", { S.box { position = { 0, 0.38, -9.5 }, rotation = { 0, 45, 0 }, size = { 0.5, 0.06, 0.5 }, color = back, mirror = true } }),
    T.legs("Front", {
      { "UpperLeg", 2.2, 1.5, 0.62, 0.9 }, { "LowerLeg", 1.2, 1.4, 0.46, 0.52 }, { "Cannon", 0.45, 1.62, 0.34, 0.36 },
      { "Foot", 0.15, 1.7, 0.4, 0.48 }, { "Foot", 0, 1.82, 0.52, 0.72 },
    }, leg_colors),
    T.legs("Hind", {
      { "UpperLeg", 2.1, -1.6, 0.78, 1.25 }, { "LowerLeg", 1.25, -1.05, 0.58, 0.72 }, { "Cannon", 0.55, -1.9, 0.34, 0.38 },
      { "Foot", 0.15, -1.8, 0.4, 0.48 }, { "Foot", 0, -1.66, 0.52, 0.72 },
    }, leg_colors),
    claws "LeftFrontFoot", claws "RightFrontFoot", claws "LeftHindFoot", claws "RightHindFoot",
    wing "Left", wing "Right",
    T.on("Head", {
      -- Two swept horns, a crest of smaller ones, and eyes that smoulder under a heavy brow.
      S.tube { path = { { 0.22, 4.6, 3.35 }, { 0.34, 4.85, 2.95 }, { 0.38, 4.95, 2.45 } }, radii = { 0.1, 0.07, 0.01 }, sides = 5, color = look.horns, mirror = true },
      S.cone { position = { 0.3, 4.45, 3.2 }, rotation = { -110, 0, -30 }, radius = 0.06, height = 0.35, sides = 4, color = look.horns, mirror = true },
      S.box { position = { 0.27, 4.5, 3.78 }, rotation = { 0, 28, 12 }, size = { 0.14, 0.05, 0.1 }, color = look.eyes, glow = 0.9, mirror = true },
      S.box { position = { 0.25, 4.58, 3.8 }, rotation = { 0, 28, 18 }, size = { 0.2, 0.06, 0.22 }, color = back, mirror = true },
      S.cone { position = { 0.1, 4.1, 4.95 }, rotation = { 180, 0, 0 }, radius = 0.035, height = 0.16, sides = 3, color = P.snow, mirror = true },
      S.cone { position = { 0.16, 4.05, 4.45 }, rotation = { 180, 0, 0 }, radius = 0.04, height = 0.2, sides = 3, color = P.snow, mirror = true },
      S.box { position = { 0.08, 4.18, 5.02 }, size = { 0.05, 0.04, 0.04 }, color = P.ink, mirror = true },
    }),
    spikes({
      { "UpperNeck", 3.95, 3.15, 0.9 }, { "UpperNeck", 3.6, 2.75, 1 }, { "Neck", 3.2, 2.4, 1.1 }, { "Chest", 3.3, 1.6, 1.3 },
      { "Chest", 3.4, 0.9, 1.4 }, { "Spine", 3.35, 0.1, 1.4 }, { "Spine", 3.3, -0.7, 1.3 }, { "Hips", 3.1, -1.5, 1.2 },
      { "Tail1", 2.75, -2.4, 1.1 }, { "Tail2", 2.4, -3.5, 1 }, { "Tail2", 2.2, -4.3, 0.9 }, { "Tail3", 1.7, -5.3, 0.8 },
      { "Tail4", 1.2, -6.6, 0.6 }, { "Tail4", 1.0, -7.4, 0.5 },
    }, 0.18),
  }
end

return beasts
