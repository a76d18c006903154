local V = require "lib/motion/vector"
local beast = require "lib/motion/beast"

local deer, feet = beast.new "deer", beast.feet
local clips = {}

local NONE, DOWN = { 0, 0, 0 }, { 0, 0, 0, 0 }
-- Head high and ears forward, as it is the moment something moves at the edge of the meadow.
local ALERT = { neck = { -10, 0, 0 }, head = { -6, 0, 0 }, tail = { -24, 0, 0 } }
-- Muzzle in the grass: the front legs splay a little and the neck reaches down past them.
local GRAZING = {
  hips = { 0, -0.04, -0.03 }, chest = { 14, 0, 0 }, neck = { 88, 0, 0 }, head = { 22, 0, 0 }, tail = { 8, 0, 0 },
}

clips.idle = deer:cycle { length = 4, pose = function(phase)
  return { neck = { -2 + 3 * V.wave(phase, 0.1), 10 * V.wave(phase, 0.3), 0 }, head = { 3 * V.wave(phase, 0.6), 12 * V.wave(phase, 0.35), 0 },
           hips = { 0, 0.004 * V.wave(2 * phase, 0), 0 }, tail = { 6 * V.wave(4 * phase, 0), 0, 0 } }
end }

clips.alert = deer:cycle { length = 2.4, pose = function(phase)
  return V.merge(ALERT, { head = { -6, 18 * V.wave(phase, 0.2), 4 * V.wave(phase, 0.6) } })
end }

clips.graze = deer:cycle { length = 3.2, pose = function(phase)
  local chew = V.wave(5 * phase, 0)
  return V.merge(GRAZING, {
    neck = { 88 + 3 * V.wave(phase, 0.1), 10 * V.wave(phase, 0.4), 0 }, head = { 22 + 4 * chew, 6 * V.wave(phase, 0.7), 0 },
    jaw = 4 + 4 * chew, tail = { 8 + 10 * V.wave(3 * phase, 0), 0, 0 },
  })
end }

local WALK = { speed = 1.3, period = 0.9, duty = 0.62, lift = 0.1, crouch = 0.02, bob = 0.008, nod = 4,
               carry = { neck = { 4, 0, 0 } } }
clips.walk = deer:gait(beast.WALK, WALK)
clips.trot = deer:gait(beast.TROT, { speed = 3.2, period = 0.52, duty = 0.42, lift = 0.16, crouch = 0.03, bob = 0.018, nod = 3,
                                     carry = { neck = { -4, 0, 0 }, tail = { -10, 0, 0 } } })
-- Long, high bounds with the white rump flashing.
clips.run = deer:gait(beast.GALLOP, { speed = 7, period = 0.46, duty = 0.2, lift = 0.3, crouch = 0.04, bob = 0.06, nod = 6,
                                      rock = 8, flex = 12, carry = { neck = { 10, 0, 0 }, tail = { -40, 0, 0 } } })

clips.hit = deer:keyed { length = 0.5, keys = {
  { 0, "OnPlayHitSound" },
  { 0.08, hips = { 0.05, -0.08, -0.08 }, pelvis = { -4, -8, -6 }, chest = { -4, -14, -8 }, neck = { -20, -20, 0 },
    head = { -14, -30, -10 }, jaw = 18, tail = { -30, 0, 0 } },
  { 0.26, hips = { 0.02, -0.1, -0.04 }, head = { 4, -10, 0 } },
} }

clips.stunned = deer:cycle { length = 1.6, pose = function(phase)
  local sway, late = V.wave(phase, 0), V.wave(phase, 0.15)
  return { hips = { 0.04 * sway, -0.08, 0 }, pelvis = { 3, 0, -6 * sway }, chest = { 6, 4 * sway, -8 * sway },
           neck = { 40, 8 * late, 0 }, head = { 20, 20 * late, -16 * late }, jaw = 8, tail = { -10, 0, 0 } }
end }

local ON_ITS_SIDE = V.merge({
  body = { 0, 0, 84 }, shift = { 0.8, 0.16, 0 }, hips = { 0, -0.1, 0 }, neck = { 30, -10, 0 }, head = { 20, -14, 0 }, jaw = 10,
  LeftFront = { -0.02, 0.06, 0.2, 0.35 }, RightFront = { -0.2, 0.14, -0.06, 0.6 },
  LeftHind = { -0.02, 0.06, -0.16, 0.25 }, RightHind = { -0.2, 0.1, 0.1, 0.45 }, tail = { 0, 10, 0 },
})

local function falling(length, sound)
  return deer:keyed { length = length, to = ON_ITS_SIDE, keys = {
    { 0, sound },
    { 0.15 * length, neck = { -24, 0, 0 }, head = { -20, 10, 0 }, jaw = 20, body = NONE, shift = NONE },
    V.merge(feet({ 0, -0.2, 0.1, 0.9 }, DOWN), { 0.38 * length, hips = { 0, -0.35, 0 }, body = { 0, 0, 18 }, shift = { 0.1, 0.04, 0 } }),
    V.merge(ON_ITS_SIDE, { 0.6 * length, body = { 0, 0, 92 }, shift = { 0.8, 0.24, 0 }, head = { 0, 20, 0 } }),
    V.merge(ON_ITS_SIDE, { 0.8 * length }),
  } }
end
clips.die, clips.knock_down = falling(1.3, "OnPlayDieSound"), falling(0.8, "OnPlayHitSound")

clips.get_up = deer:keyed { length = 0.9, from = ON_ITS_SIDE, to = ALERT, keys = {
  V.merge(feet({ 0, -0.2, 0.1, 0.9 }, DOWN), { 0.45, body = NONE, shift = NONE, hips = { 0, -0.4, 0 }, head = { -10, 0, 0 } }),
} }

return bundle(clips)
