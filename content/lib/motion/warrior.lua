-- The Warrior's skills, in whichever stance he holds his swords.
local V = require "lib/motion/vector"
local casts = require "lib/motion/casts"
local swing = require "lib/motion/swing"

local UP, NONE = { 0, 1, 0 }, { 0, 0, 0 }
local ALL_SWORDS = 3
local gestures = {}

local function both_hands(stance) return stance.dual and "both" or nil end

function gestures.slasher(stance)
  local strokes = {
    { at = 0.3, tilt = 35, time = 0.18, linger = 0.03, swords = ALL_SWORDS },
    { at = 0.64, tilt = stance.dual and 25 or 150, hand = stance.dual and "left" or nil, time = 0.18, hold = 0.02,
      linger = 0.03, swords = ALL_SWORDS },
    { at = 1.05, tilt = 72, hand = both_hands(stance), to = -36, sink = 0.14, swords = ALL_SWORDS },
  }
  return V.merge(swing.attack(stance, { length = 1.55, strokes = strokes, step = 0.25 }), { at = 0.3 })
end

local function overhead(stance, at)
  return { at = at, tilt = 88, from = 118, to = -28, time = 0.18, hold = 0.14, linger = 0.25, sink = 0.26,
           hand = both_hands(stance), swords = ALL_SWORDS }
end

-- A hop, and all his weight behind the blow.
function gestures.heavy_smash(stance)
  local at, reach = 0.62, 0.8
  return {
    at = at + 0.05, length = 1.35,
    parts = {
      swing.keys(stance, V.merge(overhead(stance, at), { leap = 0.36, hold = 0.1 })),
      { { 0.16, root = NONE, hips = { 0, -0.24, -0.04 }, chest = { 22, 20, 0 } }, { 0.66, root = { 0, 0, reach } } },
    },
    steps = { { "left", 0.24, 0.62, 0, reach, lift = 0.55 }, { "right", 0.26, 0.64, 0, reach, lift = 0.45 } },
  }
end

function gestures.execute(stance)
  local stroke = V.merge(overhead(stance, 0.6), { tilt = 62, to = -46, hold = 0.24, sink = 0.2 })
  return V.merge(swing.attack(stance, { length = 1.25, strokes = { stroke }, step = 0.6 }), { at = stroke.at })
end

-- Three turns to the left with the blades held out; each is one hit.
function gestures.spinner(stance)
  local start, turn, turns = 0.28, 0.36, 3
  local finish = start + turns * turn
  local out = { right = { 0.62, -0.3, 0.22 }, rightAim = { 0.9, -0.3, -0.2 }, rightEdge = { -0.3, 0, -1 } }
  if stance.two_handed then
    out = { right = { 0.2, -0.34, 0.42 }, rightAim = { 0.75, -0.25, 0.6 }, rightEdge = { 0.6, 0, -0.8 } }
  elseif stance.dual then
    out = V.merge(out, { left = { -0.62, -0.3, -0.1 }, leftAim = { -0.9, -0.3, 0.3 }, leftEdge = { 0.3, 0, 1 } })
  end
  local spinning = V.merge(out, {
    hips = { 0, -0.1, 0 }, pelvis = { 4, 0, 0 }, chest = { 6, 6, 4 }, head = { 6, -25, 0 },
    leftFoot = { -0.14, 0, 0.12 }, leftAnkle = { 20, -10, 0 }, rightFoot = { 0.2, 0.12, -0.02 }, rightAnkle = { 35, 20, 0 },
  })
  local keys = {
    V.merge(out, { start - 0.08, body = NONE, chest = { 12, 55, 0 }, hips = { 0, -0.17, 0 },
                   leftFoot = stance.pose.leftFoot, rightFoot = stance.pose.rightFoot }),
    V.merge(spinning, { start + 0.08, body = { 0, -80, 0 } }),
    V.merge(spinning, { finish - 0.1, body = { 0, 100 - 360 * turns, 0 } }),
    { finish + 0.12, body = { 0, -360 * turns, 0 }, chest = { 14, -20, 0 }, hips = { 0, -0.16, 0 },
      leftFoot = stance.pose.leftFoot, rightFoot = stance.pose.rightFoot },
  }
  for i = 0, turns - 1 do
    keys[#keys + 1] = { start + i * turn, { "OnEnableSwordCollision", ALL_SWORDS }, "OnPlayAttackSound" }
    keys[#keys + 1] = { start + (i + 0.99) * turn, { "OnDisableSwordCollision", ALL_SWORDS } }
  end
  return { at = start, length = finish + 0.4, keys = keys, to = { body = { 0, -360 * turns, 0 } } }
end

function gestures.shield_bash(stance)
  local at = 0.36
  local travel, steps = swing.advance({ { at = at } }, 0.85)
  local thrust = { grip = 0, left = { -0.04, -0.16, 0.66 }, leftAim = { 0, 0, 1 }, chest = { 20, 52, 0 },
                   pelvis = { 8, 34, 0 }, hips = { 0, -0.18, 0.12 }, right = { 0.3, -0.36, -0.2 } }
  return {
    at = at, length = 0.9, steps = steps,
    parts = { travel, {
      { at - 0.16, grip = 0, left = { -0.2, -0.2, 0.16 }, chest = { 4, -14, 0 }, hips = { 0, -0.14, -0.08 } },
      { at - 0.12, "OnEnableShieldCollision" },
      V.merge(thrust, { at }), V.merge(thrust, { at + 0.16, "OnDisableShieldCollision" }),
    } },
  }
end

-- A war cry with the sword to the sky.
function gestures.courage(stance)
  return casts.burst(stance, {
    at = 0.42, hold = 0.4,
    gather = { hips = { 0, -0.2, 0 }, chest = { 26, 10, 0 }, head = { 24, 0, 0 }, right = { 0.16, -0.3, 0.26 } },
    burst = { hips = { 0, -0.04, 0.02 }, chest = { -12, -6, 6 }, head = { -26, 0, 0 }, jaw = 20,
              right = { 0.26, 0.68, 0.12 }, rightAim = { 0, 1, -0.1 }, left = { -0.42, -0.4, 0.06 } },
  })
end

-- He beats on his shield and digs in.
function gestures.defence(stance)
  return casts.burst(stance, {
    at = 0.4, hold = 0.35,
    gather = { chest = { -4, 24, 0 }, right = { 0.52, -0.05, 0.1 }, rightAim = UP, left = { -0.42, -0.2, 0.26 } },
    burst = { hips = { 0, -0.24, 0 }, chest = { 20, 12, 0 }, head = { 10, 0, 0 }, right = { 0.14, -0.1, 0.36 },
              rightAim = { -0.35, 1, 0.1 }, left = { -0.1, -0.1, 0.4 },
              leftAim = stance.dual and { 0.35, 1, 0.1 } or { 0, 0, 0.8 } },
  })
end

function gestures.life_death(stance)
  return casts.burst(stance, {
    at = 0.6, hold = 0.35,
    gather = { hips = { 0, -0.12, 0 }, chest = { 14, 0, 0 }, head = { 30, 0, 0 }, right = { 0.02, -0.14, 0.27 },
               rightAim = UP, left = { -0.16, -0.34, 0.26 } },
    burst = { chest = { -16, 6, 0 }, head = { -28, 0, 0 }, jaw = 18, right = { 0.68, -0.2, -0.02 },
              rightAim = { 0.5, 0.7, 0.3 }, left = { -0.66, -0.2, 0.06 }, leftAim = V.scale(stance.pose.leftAim, 0.1) },
  })
end

-- The blade is driven point first into the ground.
function gestures.ground_breaker(stance)
  local down, offhand = { 0, -1, 0.12 }, { -0.45, -0.25, 0.1 }
  return casts.burst(stance, {
    at = 0.62, hold = 0.35, keep_grip = true,
    gather = { hips = { 0, -0.03, 0 }, chest = { -10, 0, 0 }, head = { 6, 0, 0 }, right = { 0.08, 0.36, 0.32 },
               rightAim = down, rightElbow = { 1, 0, 0 }, left = offhand },
    burst = { hips = { 0, -0.42, -0.02 }, pelvis = { 22, 20, 0 }, chest = { 36, 0, 0 }, head = { 20, 0, 0 },
              right = { 0.06, -0.24, 0.42 }, rightAim = down, rightElbow = { 1, 0, 0 }, rightAnkle = { 40, 30, 0 },
              left = offhand },
    keys = { { 0.14, rightAim = { -0.9, 0.2, 0.4 } }, { 0.5, rightAnkle = stance.pose.rightAnkle } },
  })
end

return function(stance) return casts.clips(require("lib/skill_casts").warrior, gestures, stance) end
