-- The measures of the human figure, and the solids that skin, hair and clothes are made of.
-- Everything is modelled once, on the man; the woman's race bends the same shapes.

local args = require "lib/args"
local S, skeleton = require "lib/shapes", require "lib/skeletons/humanoid"

local body = { bones = {}, blends = {}, index = {} }

local function add_bone(name)
  body.index[name] = #body.bones
  body.bones[#body.bones + 1] = name
end

local LIMB_BONES = { "UpperArm", "Forearm", "Hand", "UpperLeg", "LowerLeg", "Foot", "Toes" }
for _, name in ipairs { "Hips", "Spine", "Chest", "Neck", "Head" } do add_bone(name) end
for _, side in ipairs { "Left", "Right" } do
  for _, name in ipairs(LIMB_BONES) do add_bone(side .. name) end
end

-- The rings at a joint follow both of its bones.
local function add_joint(name, from, to, share)
  body.index[name] = #body.bones + #body.blends
  body.blends[#body.blends + 1] = { from = body.index[from], to = body.index[to], share = share or 0.5 }
end

add_joint("Belly", "Hips", "Spine")
add_joint("Ribs", "Spine", "Chest")
for _, side in ipairs { "Left", "Right" } do
  add_joint(side .. "Armpit", "Chest", side .. "UpperArm", 0.65)
  add_joint(side .. "Elbow", side .. "UpperArm", side .. "Forearm")
  add_joint(side .. "Wrist", side .. "Forearm", side .. "Hand")
  add_joint(side .. "Hip", "Hips", side .. "UpperLeg", 0.3)
  add_joint(side .. "Knee", side .. "UpperLeg", side .. "LowerLeg")
  add_joint(side .. "Shin", side .. "UpperLeg", side .. "LowerLeg", 0.7)
  add_joint(side .. "Ankle", side .. "LowerLeg", side .. "Foot")
end

body.skeleton = skeleton:objects()

--- A bone's number. `side` is "Left" or "Right", and is ignored for the trunk.
function body.bone(name, side)
  return assert(body.index[name] or body.index[side .. name], name)
end

-- Profiles are rings { y, width, depth, bone, x =, z = } from the bottom up; limbs are given on the right side.
body.TRUNK = {
  { 0.83, 0.16, 0.13, "Hips" }, { 0.93, 0.345, 0.225, "Hips", z = -0.008 }, { 1.04, 0.315, 0.21, "Belly" },
  { 1.14, 0.31, 0.21, "Spine" }, { 1.25, 0.36, 0.24, "Ribs", z = 0.004 }, { 1.34, 0.40, 0.26, "Chest", z = 0.008 },
  { 1.465, 0.385, 0.20, "Chest" }, { 1.52, 0.15, 0.135, "Chest", z = -0.008 },
}
body.ARM = {
  { 0.895, 0.07, 0.076, "Wrist", x = 0.275 }, { 1.07, 0.105, 0.108, "Forearm", x = 0.251 },
  { 1.15, 0.097, 0.098, "Elbow", x = 0.24 }, { 1.28, 0.12, 0.125, "UpperArm", x = 0.224 },
  { 1.42, 0.145, 0.145, "UpperArm", x = 0.208 }, { 1.492, 0.08, 0.10, "Armpit", x = 0.19 },
}
body.HAND = {
  { 0.762, 0.052, 0.078, "Hand", x = 0.277 }, { 0.79, 0.086, 0.112, "Hand", x = 0.28 },
  { 0.855, 0.08, 0.104, "Hand", x = 0.28 }, { 0.91, 0.06, 0.066, "Wrist", x = 0.274 },
}
body.LEG = {
  { 0.10, 0.088, 0.094, "Ankle", x = 0.10 }, { 0.39, 0.13, 0.138, "LowerLeg", x = 0.10, z = -0.008 },
  { 0.51, 0.125, 0.13, "Knee", x = 0.10, z = 0.004 }, { 0.61, 0.145, 0.15, "UpperLeg", x = 0.10 },
  { 0.82, 0.182, 0.195, "UpperLeg", x = 0.097 }, { 0.98, 0.15, 0.17, "Hip", x = 0.082 },
}
body.HEAD = {
  { 1.565, 0.095, 0.10, "Head", z = 0.045 }, { 1.60, 0.165, 0.185, "Head", z = 0.02 },
  { 1.66, 0.20, 0.22, "Head", z = 0.006 }, { 1.735, 0.21, 0.228, "Head" },
  { 1.795, 0.185, 0.205, "Head", z = -0.003 }, { 1.832, 0.10, 0.12, "Head", z = -0.006 },
}

--- The profile's ring at a height, grown by `slack` all round.
function body.ring(profile, y, slack)
  local i = 1
  while i < #profile - 1 and profile[i + 1][1] < y do i = i + 1 end
  local a, b = profile[i], profile[i + 1]
  local t = math.max(0, math.min(1, (y - a[1]) / (b[1] - a[1])))
  local function between(key) return (a[key] or 0) * (1 - t) + (b[key] or 0) * t end
  local grown = 2 * (slack or 0)
  return { y, between(2) + grown, between(3) + grown, (t < 0.5 and a or b)[4], x = between "x", z = between "z" }
end

--- The part of a profile between two heights.
function body.span(profile, from, to, slack)
  local rings = { body.ring(profile, from, slack) }
  for _, ring in ipairs(profile) do
    if ring[1] > from + 0.02 and ring[1] < to - 0.02 then rings[#rings + 1] = body.ring(profile, ring[1], slack) end
  end
  rings[#rings + 1] = body.ring(profile, to, slack)
  return rings
end

--- An upright solid through the rings, with any fields of a loft.
function body.column(rings, fields, side)
  return S.loft(with({
    rotation = { -90, 0, 0 }, sides = side and 6 or 10, vary = 0.03,
    sections = map(rings, function(r) return { at = { r.x or 0, -(r.z or 0), r[1] }, size = { r[2], r[3] } } end),
    bones = map(rings, function(r) return body.bone(r[4], side) end),
  }, fields))
end

--- What `make(side)` models on the right, on both sides.
function body.pair(make)
  return S.group { make "Right", S.group { scale = { -1, 1, 1 }, make "Left" } }
end

function body.limbs(rings, fields)
  return body.pair(function(side) return body.column(rings, fields, side) end)
end

--- Shapes that move as one with a bone.
function body.on(bone, shapes, side)
  return S.group(with(shapes, { bone = body.bone(bone, side) }))
end

function body.on_both(bone, shapes)
  return body.pair(function(side) return body.on(bone, shapes, side) end)
end

function body.hands(slack, color)
  return S.group {
    body.limbs(body.span(body.HAND, 0.762 - slack, 0.91, slack), { color = color }),
    body.on_both("Hand", { S.beam { from = { 0.265, 0.875, 0.03 }, to = { 0.256, 0.825, 0.066 }, radius = 0.021 + slack, color = color } }),
  }
end

--- `curl` lifts the tip of the shoe.
function body.feet(color, curl)
  return body.pair(function(side)
    local foot, toes = body.bone("Foot", side), body.bone("Toes", side)
    return S.loft {
      sides = 6, color = color, bones = { foot, foot, toes, toes },
      sections = {
        { at = { 0.1, 0.05, -0.07 }, size = { 0.095, 0.115 } }, { at = { 0.1, 0.06, 0.035 }, size = { 0.125, 0.138 } },
        { at = { 0.1, 0.036, 0.135 }, size = { 0.128, 0.083 } }, { at = { 0.1, 0.024 + (curl or 0), 0.215 }, size = { 0.07, 0.045 } },
      },
    }
  end)
end

-- A ten-sided solid has its corners at these angles from the front, on either side.
local CORNERS = { 18, 54, 90, 126, 162 }

local function corner(ring, i)
  local angle = math.rad(CORNERS[i])
  return math.sin(angle) * ring[2] / 2, (ring.z or 0) + math.cos(angle) * ring[3] / 2
end

--- The point of a ten-sided profile's front that lies at x, y, lifted off it.
function body.front(profile, x, y, lift)
  local ring = body.ring(profile, y)
  local x1, z1 = corner(ring, 1)
  local x2, z2 = corner(ring, 2)
  return { x, y, z1 + (z2 - z1) * math.max(0, math.abs(x) - x1) / (x2 - x1) + lift }
end

--- A flat patch on the face, from a convex outline of { x, y } that runs anticlockwise.
function body.patch(outline, color, fields)
  fields = with(fields or {})
  local lift = fields.lift or 0.003
  fields.lift = nil
  return S.polygon(with({
    path = map(outline, function(p) return body.front(body.HEAD, p[1], p[2], lift) end),
    color = color, vary = 0, bone = body.bone "Head",
  }, fields))
end

--- A covering of the head, for hair, beards and helmets. `low` and `high` give its edges' heights at the five corners
--- from the front to the back, and `slack` its thickness. With `hang` it falls straight below the ears; `trim` colours
--- its lower rim, and `corners` ends it early.
function body.shell(shell)
  args.check(shell, "body.shell", "low high hang slack trim color vary corners")
  local low, high = shell.low, shell.high or { 2, 2, 2, 2, 2 }
  local crown = body.HEAD[#body.HEAD][1]

  local function point(i, x_sign, y, slack)
    y = math.max(low[i], math.min(high[i], y, crown))
    local x, z = corner(body.ring(body.HEAD, shell.hang and math.max(y, 1.66) or y, slack), i)
    local rise = y > 1.76 and slack * (y - 1.76) / (crown - 1.76) or 0
    return { x * x_sign, y + rise, z }
  end

  local rows = { { 0, shell.hang and -0.04 or -0.002 }, { 0, shell.slack } }
  for _, ring in ipairs(body.HEAD) do rows[#rows + 1] = { ring[1], shell.slack } end
  if shell.high then rows[#rows + 1] = { 2, -0.002 } end

  local faces = {}
  local function strip(i, i_sign, j, j_sign, mirror)
    for row = 1, #rows - 1 do
      local a, b = rows[row], rows[row + 1]
      faces[#faces + 1] = S.polygon {
        path = { point(i, i_sign, a[1], a[2]), point(j, j_sign, a[1], a[2]), point(j, j_sign, b[1], b[2]), point(i, i_sign, b[1], b[2]) },
        color = row == 1 and shell.trim or shell.color, seed = #faces, vary = shell.vary or 0.07, mirror = mirror,
      }
    end
  end

  local last = shell.corners or #CORNERS
  strip(1, -1, 1, 1)
  for i = 1, last - 1 do strip(i, 1, i + 1, 1, true) end
  if last == #CORNERS then strip(last, 1, last, -1) end
  if not shell.high then
    local top = {}
    for i = 1, 5 do top[i], top[11 - i] = point(i, 1, 2, shell.slack), point(i, -1, 2, shell.slack) end
    faces[#faces + 1] = S.polygon { path = top, color = shell.color }
  end
  return body.on("Head", faces)
end

return body
