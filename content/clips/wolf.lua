local V = require "lib/motion/vector"
local beast = require "lib/motion/beast"

local wolf, feet = beast.new "wolf", beast.feet
local clips = {}

local NONE, DOWN = { 0, 0, 0 }, { 0, 0, 0, 0 }
local SNARLING = { hips = { 0, -0.05, -0.02 }, pelvis = { 4, 0, 0 }, chest = { 7, 0, 0 }, neck = { 20, 0, 0 },
                   head = { 2, 0, 0 }, jaw = 10, tail = { 18, 0, 0 } }

clips.idle = wolf:cycle { length = 3, pose = function(phase)
  local pant = V.wave(3 * phase, 0)
  return { hips = { 0, -0.008 + 0.003 * pant, 0 }, neck = { -4, 4 * V.wave(phase, 0.2), 0 }, jaw = 6 + 3 * pant,
           head = { 2 * V.wave(phase, 0.6), 14 * V.wave(phase, 0.25), 0 }, tail = { 0, 10 * V.wave(2 * phase, 0), 0 } }
end }

clips.growl = wolf:cycle { length = 1.4, pose = function(phase)
  return V.merge(SNARLING, {
    hips = V.add(SNARLING.hips, { 0.008 * V.wave(phase, 0.25), 0.008 * V.wave(phase, 0), 0 }),
    head = { 2, 4 * V.wave(phase, 0.1), 4 * V.wave(phase, 0.3) }, jaw = 12 + 5 * V.wave(2 * phase, 0),
    tail = { 18, 8 * V.wave(phase, 0), 0 },
  })
end }

local HOWLING = { hips = { 0, -0.08, 0 }, pelvis = { -8, 0, 0 }, chest = { -8, 0, 0 }, neck = { -32, 0, 0 }, head = { -62, 0, 0 } }
clips.howl = wolf:keyed { length = 2.6, keys = {
  { 0.3, neck = { 14, 0, 0 }, head = { 12, 0, 0 }, jaw = 0 }, V.merge(HOWLING, { 0.8, jaw = 22 }), V.merge(HOWLING, { 2, jaw = 12 }),
} }

local WALK = { speed = 1.2, period = 0.72, duty = 0.6, lift = 0.06, crouch = 0.04, bob = 0.007, nod = 2,
               carry = { neck = { 12, 0, 0 } } }
clips.walk = wolf:gait(beast.WALK, WALK)
clips.back = wolf:gait(beast.WALK, V.merge(WALK, { speed = 1, heading = 180, period = 0.62, crouch = 0.06, carry = SNARLING }))
clips.trot = wolf:gait(beast.TROT, { speed = 3, period = 0.45, duty = 0.4, lift = 0.1, crouch = 0.045, bob = 0.014, nod = 2,
                                     carry = { neck = { 14, 0, 0 }, tail = { 20, 0, 0 }, jaw = 6 } })
clips.run = wolf:gait(beast.GALLOP, { speed = 6.5, period = 0.4, duty = 0.21, lift = 0.17, crouch = 0.05, bob = 0.035, nod = 5,
                                      rock = 6, flex = 11, carry = { neck = { 18, 0, 0 }, tail = { 34, 0, 0 }, jaw = 12 } })

-- It coils until `spring`, leaps `distance` with open jaws, and snaps them shut at the top.
local function lunge(spring, distance, height)
  local snap, landed = spring + 0.12 + 0.05 * distance, spring + 0.27 + 0.08 * distance
  local coiled = V.merge(SNARLING, feet(DOWN, DOWN), { hips = { 0, -0.15, -0.13 }, pelvis = NONE, jaw = 20, root = NONE })
  return wolf:keyed { length = landed + 0.4, from = SNARLING, to = SNARLING, keys = {
    V.merge(coiled, { 0.7 * spring }),
    V.merge(coiled, { spring, { "OnMeleeAttackBegin", "bite" }, "OnPlayAttackSound", shift = NONE }),
    { snap - 0.06, jaw = 42 },
    V.merge(feet({ 0, 0.32, 0.36, 0.4 }, { 0, 0.03, -0.2, 0.3 }), {
      snap, shift = { 0, height, 0 }, hips = { 0, -0.02, 0.08 }, pelvis = { -16, 0, 0 }, chest = { -12, 0, 0 },
      neck = { 16, 0, 0 }, head = { 0, 0, 16 }, jaw = 0, tail = { 36, 0, 0 } }),
    V.merge(feet(DOWN, DOWN), { landed, "OnMeleeAttackEnd", root = { 0, 0, distance }, shift = NONE, hips = { 0, -0.06, 0.03 },
                                pelvis = { 6, 0, 0 }, chest = { 8, 0, 0 }, head = { 10, -16, -12 }, jaw = 0 }),
    { landed + 0.12, hips = { 0, -0.1, 0 }, head = { 8, 14, 10 } },
  } }
end
clips.bite, clips.pounce = lunge(0.36, 0.5, 0.06), lunge(0.5, 1.5, 0.3)

clips.hit = wolf:keyed { length = 0.5, from = SNARLING, to = SNARLING, keys = {
  { 0, "OnPlayHitSound" },
  { 0.08, hips = { 0.04, -0.09, -0.12 }, pelvis = { -4, -8, -6 }, chest = { -4, -16, -8 }, neck = { -10, -16, 0 },
    head = { -24, -44, -16 }, jaw = 28, tail = { -24, 0, 0 } },
  { 0.24, hips = { 0.02, -0.12, -0.07 }, head = { 10, -14, 0 } },
} }

clips.stunned = wolf:cycle { length = 1.5, pose = function(phase)
  local sway, late = V.wave(phase, 0), V.wave(phase, 0.15)
  return { hips = { 0.04 * sway, -0.09, 0 }, pelvis = { 3, 0, -6 * sway }, chest = { 6, 4 * sway, -8 * sway },
           neck = { 34, 8 * late, 0 }, head = { 26, 20 * late, -18 * late }, jaw = 10, tail = { -20, 0, 0 } }
end }

local ON_ITS_SIDE = V.merge({
  body = { 0, 0, 86 }, shift = { 0.5, 0.11, 0 }, hips = { 0, -0.08, 0 }, neck = { 20, -6, 0 }, head = { 14, -10, 0 }, jaw = 12,
  LeftFront = { -0.02, 0.04, 0.14, 0.3 }, RightFront = { -0.14, 0.1, -0.04, 0.6 },
  LeftHind = { -0.02, 0.04, -0.12, 0.2 }, RightHind = { -0.14, 0.08, 0.08, 0.4 }, tail = { 0, 14, 0 },
})

local function falling(length, sound)
  return wolf:keyed { length = length, to = ON_ITS_SIDE, keys = {
    { 0, sound },
    { 0.15 * length, neck = { -20, 0, 0 }, head = { -36, 10, 0 }, jaw = 30, body = NONE, shift = NONE },
    { 0.36 * length, hips = { 0, -0.2, 0 }, body = { 0, 0, 26 }, shift = { 0.12, 0.04, 0 } },
    V.merge(ON_ITS_SIDE, { 0.56 * length, body = { 0, 0, 94 }, shift = { 0.5, 0.18, 0 }, head = { 0, 24, 0 } }),
    V.merge(ON_ITS_SIDE, { 0.78 * length }),
  } }
end
clips.die, clips.knock_down = falling(1.2, "OnPlayDieSound"), falling(0.7, "OnPlayHitSound")

clips.get_up = wolf:keyed { length = 0.8, from = ON_ITS_SIDE, to = SNARLING, keys = {
  V.merge(feet(DOWN, DOWN), { 0.4, body = NONE, shift = NONE, hips = { 0, -0.3, 0 }, head = { 6, 0, 0 } }),
} }

return bundle(clips)
