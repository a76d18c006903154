local V = require "lib/motion/vector"
local beast = require "lib/motion/beast"

local hare, feet = beast.new "hare", beast.feet
local clips = {}

local NONE, DOWN = { 0, 0, 0 }, { 0, 0, 0, 0 }
-- Sat up on its haunches, ears high.
local UPRIGHT = V.merge(feet({ 0, 0.03, -0.02, 0.3 }, DOWN), { hips = { 0, -0.02, 0.02 }, pelvis = { -24, 0, 0 }, chest = { -22, 0, 0 }, neck = { -12, 0, 0 }, head = { 24, 0, 0 } })
-- Nose to the ground.
local NIBBLING = { hips = { 0, -0.01, 0 }, chest = { 8, 0, 0 }, neck = { 28, 0, 0 }, head = { 30, 0, 0 } }
-- Bounding: both hind feet push off together and land ahead of the front ones.
local BOUND = { footfalls = { 0, 0.52, 0.04, 0.58 }, beats = 1, top = 0.3, fold = 1 }

clips.idle = hare:cycle { length = 2, pose = function(phase)
  local twitch = V.wave(8 * phase, 0)
  return { hips = { 0, 0.002 * V.wave(2 * phase, 0), 0 }, head = { 2 * twitch, 8 * V.wave(phase, 0.3), 0 }, jaw = 2 + 2 * twitch }
end }

clips.alert = hare:cycle { length = 2, pose = function(phase)
  return V.merge(UPRIGHT, { head = { 24, 20 * V.wave(phase, 0.2), 0 } })
end }

clips.graze = hare:cycle { length = 1.6, pose = function(phase)
  local chew = V.wave(6 * phase, 0)
  return V.merge(NIBBLING, { head = { 30 + 4 * chew, 10 * V.wave(phase, 0.4), 0 }, jaw = 3 + 4 * chew })
end }

clips.walk = hare:gait(BOUND, { speed = 0.8, period = 0.5, duty = 0.5, lift = 0.03, crouch = 0.01, bob = 0.015, nod = 3, flex = 8 })
clips.trot = hare:gait(BOUND, { speed = 2.6, period = 0.36, duty = 0.3, lift = 0.05, crouch = 0.01, bob = 0.03, nod = 4, flex = 14 })
clips.run = hare:gait(BOUND, { speed = 6, period = 0.3, duty = 0.18, lift = 0.08, crouch = 0.015, bob = 0.05, nod = 4, flex = 22,
                               carry = { neck = { 10, 0, 0 } } })

clips.hit = hare:keyed { length = 0.4, keys = {
  { 0, "OnPlayHitSound" },
  { 0.06, hips = { 0.02, 0.04, -0.03 }, pelvis = { -10, -10, -8 }, chest = { -10, -14, 0 }, head = { -10, -30, -10 }, jaw = 14 },
  { 0.2, hips = { 0, -0.02, 0 }, head = { 4, -8, 0 } },
} }

clips.stunned = hare:cycle { length = 1.2, pose = function(phase)
  local sway = V.wave(phase, 0)
  return { hips = { 0.01 * sway, -0.02, 0 }, pelvis = { 0, 0, -8 * sway }, chest = { 6, 0, -10 * sway }, neck = { 20, 10 * sway, 0 }, head = { 16, 14 * sway, 0 } }
end }

local ON_ITS_SIDE = V.merge({
  body = { 0, 0, 84 }, shift = { 0.18, 0.05, 0 }, hips = { 0, -0.02, 0 }, neck = { 10, -6, 0 }, head = { 10, -10, 0 }, jaw = 6,
  LeftFront = { -0.01, 0.01, 0.05, 0.3 }, RightFront = { -0.05, 0.03, -0.02, 0.6 },
  LeftHind = { -0.01, 0.01, -0.06, 0.2 }, RightHind = { -0.05, 0.03, 0.04, 0.4 },
})

local function falling(length, sound)
  return hare:keyed { length = length, to = ON_ITS_SIDE, keys = {
    { 0, sound },
    { 0.2 * length, hips = { 0, 0.04, 0 }, neck = { -20, 0, 0 }, head = { -20, 10, 0 }, jaw = 16, body = NONE, shift = NONE },
    V.merge(ON_ITS_SIDE, { 0.55 * length, body = { 0, 0, 92 }, shift = { 0.18, 0.07, 0 } }),
    V.merge(ON_ITS_SIDE, { 0.8 * length }),
  } }
end
clips.die, clips.knock_down = falling(0.9, "OnPlayDieSound"), falling(0.6, "OnPlayHitSound")

clips.get_up = hare:keyed { length = 0.5, from = ON_ITS_SIDE, keys = {
  V.merge(feet(DOWN, DOWN), { 0.25, body = NONE, shift = NONE, hips = { 0, -0.04, 0 } }),
} }

return bundle(clips)
