-- The bear lumbers with its head low, swings its head as it walks, and fights by rearing and mauling. Each foot that
-- comes down sends "OnDragonFootOnGround" with its bit (1 front left, 2 front right, 4 hind left, 8 hind right), which
-- raises dust under a boss's feet.
local V = require "lib/motion/vector"
local beast = require "lib/motion/beast"

local bear, feet = beast.new "bear", beast.feet
local clips = {}

local NONE, DOWN = { 0, 0, 0 }, { 0, 0, 0, 0 }
local BRISTLING = { hips = { 0, -0.06, -0.02 }, pelvis = { 3, 0, 0 }, chest = { 5, 0, 0 }, neck = { 14, 0, 0 },
                    head = { -6, 0, 0 }, jaw = 8 }

-- The footfalls of each gait, in the order of beast.lua's legs: hind left, front left, hind right, front right.
local BITS = { 4, 1, 8, 2 }
local function steps(style, period, sound)
  local keys = {}
  for i, footfall in ipairs(style.footfalls) do
    keys[i] = { footfall * period, { "OnDragonFootOnGround", BITS[i] } }
  end
  keys[1][#keys[1] + 1] = sound
  keys[3][#keys[3] + 1] = sound
  return keys
end

clips.idle = bear:cycle { length = 4, pose = function(phase)
  local breathe = V.wave(phase, 0)
  return { hips = { 0, -0.01 + 0.006 * breathe, 0 }, chest = { 1.5 * breathe, 0, 0 }, neck = { 6, 6 * V.wave(phase, 0.3), 0 },
           head = { 4 * V.wave(2 * phase, 0.1), 18 * V.wave(phase, 0.2), 3 * V.wave(phase, 0.5) }, jaw = 2 + 2 * breathe }
end }

clips.growl = bear:cycle { length = 1.8, pose = function(phase)
  return V.merge(BRISTLING, {
    hips = V.add(BRISTLING.hips, { 0.012 * V.wave(phase, 0.25), 0.01 * V.wave(phase, 0), 0 }),
    head = { -6, 8 * V.wave(phase, 0.1), 5 * V.wave(phase, 0.3) }, jaw = 14 + 6 * V.wave(2 * phase, 0),
  })
end }

local WALK = { speed = 1.1, period = 1.1, duty = 0.66, lift = 0.08, crouch = 0.03, bob = 0.012, nod = 3, rock = 2,
               carry = { neck = { 8, 0, 0 }, head = { -4, 0, 0 } } }
clips.walk = bear:gait(beast.WALK, V.merge(WALK, { keys = steps(beast.WALK, WALK.period, "OnPlayWalkSound") }))
clips.back = bear:gait(beast.WALK, V.merge(WALK, { speed = 0.9, heading = 180, period = 0.9, carry = BRISTLING }))
local TROT = { speed = 2.6, period = 0.66, duty = 0.46, lift = 0.12, crouch = 0.04, bob = 0.02, nod = 3,
               carry = { neck = { 10, 0, 0 }, jaw = 4 } }
clips.trot = bear:gait(beast.TROT, V.merge(TROT, { keys = steps(beast.TROT, TROT.period, "OnPlayRunSound") }))
-- A bear's gallop is a rolling bound: the back humps and stretches, and the head stays level.
local RUN = { speed = 5.5, period = 0.5, duty = 0.28, lift = 0.16, crouch = 0.06, bob = 0.04, nod = 3, rock = 5, flex = 9,
              carry = { neck = { 4, 0, 0 }, head = { 6, 0, 0 }, jaw = 10 } }
clips.run = bear:gait(beast.GALLOP, V.merge(RUN, { keys = steps(beast.GALLOP, RUN.period, "OnPlayRunSound") }))

-- It rises on its hind legs, comes down with both forepaws and bites as it lands.
local function maul(rise, height, distance, shake)
  local top, strike = rise, rise + 0.22
  local reared = V.merge(feet({ 0, 0.5 * height, 0.16, 0.7 }, DOWN), {
    hips = { 0, 0.12 * height, -0.16 }, pelvis = { -32 * height, 0, 0 }, chest = { -22 * height, 0, 0 },
    neck = { 10, 0, 0 }, head = { -18, 0, 0 }, jaw = 26,
  })
  return bear:keyed { length = strike + 0.75, from = BRISTLING, to = BRISTLING, keys = {
    V.merge(reared, { top, "OnPlayAttackSound" }),
    -- Armed on the way down, so that the jaws sweep into whoever stands before it.
    { top + 0.06, { "OnMeleeAttackBegin", "maul" } },
    V.merge(feet({ 0, 0.02, 0.26, 0.2 }, DOWN), {
      strike, { "OnDragonFootOnGround", 3 }, shake,
      root = { 0, 0, distance }, hips = { 0, -0.14, 0.1 }, pelvis = { 10, 0, 0 }, chest = { 16, 0, 0 },
      neck = { 18, 0, 0 }, head = { 6, 0, 0 }, jaw = 36,
    }),
    { strike + 0.12, jaw = 4 },
    V.merge(feet(DOWN, DOWN), { strike + 0.36, "OnMeleeAttackEnd", hips = { 0, -0.08, 0.04 }, head = { 4, 14, 8 }, jaw = 6 }),
  } }
end
clips.maul = maul(0.45, 0.8, 0.5)
clips.slam = maul(0.7, 1.3, 0.9, "OnPlayAttackShakeCamera")

-- A boss's throw: it rears, draws its head back and spits the fire it carries.
clips.throw = bear:keyed { length = 1.9, from = BRISTLING, to = BRISTLING, keys = {
  V.merge(feet({ 0, 0.5, 0.14, 0.7 }, DOWN), { 0.55, "OnPlaySpecialAttackSound", hips = { 0, 0.14, -0.18 }, pelvis = { -36, 0, 0 },
                                               chest = { -26, 0, 0 }, neck = { -16, 0, 0 }, head = { -34, 0, 0 }, jaw = 12 }),
  V.merge(feet({ 0, 0.6, 0.14, 0.8 }, DOWN), { 0.85, pelvis = { -40, 0, 0 }, chest = { -30, 0, 0 }, neck = { -22, 0, 0 }, head = { -40, 0, 0 }, jaw = 40 }),
  V.merge(feet({ 0, 0.1, 0.2, 0.3 }, DOWN), { 1.05, "OnSpawnFireball", hips = { 0, -0.06, 0.06 }, pelvis = { 6, 0, 0 }, chest = { 12, 0, 0 },
                                              neck = { 20, 0, 0 }, head = { 14, 0, 0 }, jaw = 44 }),
  V.merge(feet(DOWN, DOWN), { 1.3, { "OnDragonFootOnGround", 3 }, jaw = 10 }),
} }

clips.hit = bear:keyed { length = 0.6, from = BRISTLING, to = BRISTLING, keys = {
  { 0, "OnPlayHitSound" },
  { 0.1, hips = { 0.05, -0.1, -0.1 }, pelvis = { -4, -6, -6 }, chest = { -4, -12, -8 }, neck = { -8, -14, 0 },
    head = { -20, -36, -14 }, jaw = 30 },
  { 0.3, hips = { 0.02, -0.1, -0.05 }, head = { 8, -10, 0 } },
} }

clips.stunned = bear:cycle { length = 1.8, pose = function(phase)
  local sway, late = V.wave(phase, 0), V.wave(phase, 0.15)
  return { hips = { 0.05 * sway, -0.1, 0 }, pelvis = { 2, 0, -5 * sway }, chest = { 5, 3 * sway, -6 * sway },
           neck = { 28, 6 * late, 0 }, head = { 22, 18 * late, -14 * late }, jaw = 12 }
end }

local ON_ITS_SIDE = V.merge({
  body = { 0, 0, 84 }, shift = { 0.62, 0.2, 0 }, hips = { 0, -0.1, 0 }, neck = { 16, -8, 0 }, head = { 10, -14, 0 }, jaw = 16,
  LeftFront = { -0.02, 0.04, 0.16, 0.3 }, RightFront = { -0.16, 0.12, -0.04, 0.6 },
  LeftHind = { -0.02, 0.04, -0.12, 0.2 }, RightHind = { -0.16, 0.1, 0.08, 0.4 },
})

local function falling(length, sound)
  return bear:keyed { length = length, to = ON_ITS_SIDE, keys = {
    { 0, sound },
    { 0.15 * length, neck = { -16, 0, 0 }, head = { -30, 10, 0 }, jaw = 34, body = NONE, shift = NONE },
    { 0.4 * length, hips = { 0, -0.26, 0 }, body = { 0, 0, 24 }, shift = { 0.14, 0.04, 0 } },
    V.merge(ON_ITS_SIDE, { 0.6 * length, { "OnDragonFootOnGround", 15 }, body = { 0, 0, 92 }, shift = { 0.62, 0.26, 0 }, head = { 0, 20, 0 } }),
    V.merge(ON_ITS_SIDE, { 0.8 * length }),
  } }
end
clips.die, clips.knock_down = falling(1.5, "OnPlayDieSound"), falling(0.8, "OnPlayHitSound")

clips.get_up = bear:keyed { length = 1, from = ON_ITS_SIDE, to = BRISTLING, keys = {
  V.merge(feet(DOWN, DOWN), { 0.5, body = NONE, shift = NONE, hips = { 0, -0.3, 0 }, head = { 6, 0, 0 } }),
} }

return bundle(clips)
