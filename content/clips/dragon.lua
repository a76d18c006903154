local V = require "lib/motion/vector"
local beast = require "lib/motion/beast"

local dragon, feet = beast.new "dragon", beast.feet
local clips = {}

local NONE, DOWN = { 0, 0, 0 }, { 0, 0, 0, 0 }
-- Head low and forward, wings a little out from the flanks: ready to fight.
local MENACING = { hips = { 0, -0.12, 0 }, chest = { 6, 0, 0 }, neck = { 14, 0, 0 }, head = { -4, 0, 0 }, jaw = 8,
                   wings = { 0, -8, -12 }, tail = { 8, 0, 0 } }
-- Raised on its hind legs' strength, neck drawn back and wings thrown open.
local REARED = { hips = { 0, 0.15, -0.25 }, pelvis = { -10, 0, 0 }, chest = { -12, 0, 0 }, neck = { -12, 0, 0 },
                 head = { 10, 0, 0 }, jaw = 20, wings = { -10, -20, -70 }, tail = { -6, 0, 0 } }
-- On its belly, legs folded under, neck curled round to the ground and tail laid along it.
local ASLEEP = V.merge(feet({ 0, 0, 0, 0.9 }, { 0, 0, 0, 0.9 }), {
  hips = { 0, -1.35, 0 }, pelvis = { 2, 0, 0 }, chest = { 4, 0, 0 }, neck = { 30, 24, 0 }, head = { 12, 40, -10 }, jaw = 0,
  wings = { 0, 4, 8 }, tail = { 12, -26, 0 },
})

-- The feet of a stride land at these shares of it, in the order of beast.lua's legs, and tell which they are.
local FOOT_MASKS = { 4, 1, 8, 2 }
local function footfalls(style, period)
  local keys = {}
  for i, share in ipairs(style.footfalls) do
    keys[#keys + 1] = { share * period, { "OnDragonFootOnGround", FOOT_MASKS[i] } }
  end
  return keys
end

clips.idle = dragon:cycle { length = 4, pose = function(phase)
  local breath = V.wave(phase, 0)
  return { hips = { 0, -0.02 + 0.03 * breath, 0 }, chest = { -1.5 * breath, 0, 0 }, neck = { 4 - 3 * breath, 6 * V.wave(phase, 0.3), 0 },
           head = { 2 * V.wave(phase, 0.6), 10 * V.wave(phase, 0.2), 0 }, jaw = 3 + 2 * breath,
           wings = { 0, 0, -3 * breath }, tail = { 2, 12 * V.wave(phase, 0.1), 0 } }
end }

clips.menace = dragon:cycle { length = 2.4, pose = function(phase)
  local breath = V.wave(phase, 0)
  return V.merge(MENACING, {
    hips = V.add(MENACING.hips, { 0, 0.03 * breath, 0 }), head = { -4, 8 * V.wave(phase, 0.25), 3 * V.wave(phase, 0.5) },
    jaw = 10 + 6 * V.wave(2 * phase, 0), tail = { 8, 16 * V.wave(phase, 0.1), 0 },
  })
end }

clips.sleep = dragon:cycle { length = 6, pose = function(phase)
  local breath = V.wave(phase, 0)
  return V.merge(ASLEEP, { hips = V.add(ASLEEP.hips, { 0, 0.04 * breath, 0 }), chest = { 4 - 2 * breath, 0, 0 },
                           wings = { 0, 4, 8 - 3 * breath }, jaw = 1 + breath })
end }

clips.wake_up = dragon:keyed { length = 3.2, from = ASLEEP, to = MENACING, keys = {
  V.merge(ASLEEP, { 0.4, head = { -10, 30, 0 }, neck = { 20, 16, 0 } }),
  V.merge(feet(DOWN, DOWN), { 1.0, hips = { 0, -0.3, 0 }, neck = { 0, 0, 0 }, head = { 0, 0, 0 }, tail = { 0, -10, 0 } }),
  V.merge(REARED, { 1.6, "OnPlaySpecialAttackSound" }),
  V.merge(REARED, { 2.3, "OnPlayShakeCamera", jaw = 34, neck = { -18, 0, 0 }, head = { 20, 0, 0 } }),
  { 2.8, hips = { 0, -0.1, 0 }, wings = { 0, -10, -20 } },
} }

local function stride(style, spec)
  return dragon:gait(style, V.merge(spec, { keys = footfalls(style, spec.period) }))
end
local WALK = { speed = 2, period = 1.7, duty = 0.65, lift = 0.35, crouch = 0.08, bob = 0.05, nod = 3,
               carry = { neck = { 8, 0, 0 }, wings = { 0, -4, -6 }, tail = { 4, 0, 0 } } }
clips.walk = stride(beast.WALK, WALK)
-- Stepping round on the spot, as it turns to face an enemy.
clips.turn = stride(beast.WALK, V.merge(WALK, { speed = 0.05, period = 1.5, lift = 0.3, carry = MENACING }))
clips.run = stride(beast.TROT, { speed = 5, period = 1.1, duty = 0.45, lift = 0.55, crouch = 0.12, bob = 0.12, nod = 4,
                                 carry = { neck = { 14, 0, 0 }, wings = { 0, -10, -22 }, tail = { 10, 0, 0 }, jaw = 10 } })

-- Draws the head back, lunges and snaps.
clips.bite = dragon:keyed { length = 1.5, from = MENACING, to = MENACING, keys = {
  { 0.35, neck = { -18, 0, 0 }, head = { 8, 0, 0 }, chest = { -4, 0, 0 }, jaw = 30, hips = { 0, -0.05, -0.3 } },
  { 0.45, { "OnMeleeAttackBegin", "bite" }, "OnPlayAttackSound" },
  { 0.62, neck = { 38, 0, 0 }, head = { -18, 0, 0 }, chest = { 10, 0, 0 }, jaw = 36, hips = { 0, -0.25, 0.5 } },
  { 0.72, jaw = 0 },
  { 0.85, "OnMeleeAttackEnd", neck = { 26, 0, 0 }, head = { -8, 0, 0 } },
} }

-- Lifts the tail and brings it down hard on whoever stands behind.
clips.tail_rear = dragon:keyed { length = 1.8, from = MENACING, to = MENACING, keys = {
  { 0.5, tail = { -34, 0, 0 }, hips = { 0, 0, 0.2 }, pelvis = { 6, 0, 0 }, neck = { 0, 30, 0 }, head = { 0, 30, 0 } },
  { 0.62, { "OnMeleeAttackBegin", "tail" }, "OnPlayAttackSound" },
  { 0.85, tail = { 34, 0, 0 }, pelvis = { -8, 0, 0 }, hips = { 0, -0.2, -0.1 } },
  { 1.0, "OnMeleeAttackEnd", "OnPlayShakeCamera", tail = { 28, 0, 0 } },
} }

-- Twists and sweeps the tail along one side, `sign` 1 to the right.
local function side_sweep(sign)
  return dragon:keyed { length = 1.7, from = MENACING, to = MENACING, keys = {
    { 0.45, tail = { 0, -40 * sign, 0 }, pelvis = { 0, -14 * sign, 0 }, chest = { 0, 10 * sign, 0 }, neck = { 10, 16 * sign, 0 } },
    { 0.55, { "OnMeleeAttackBegin", "tail" }, "OnPlayAttackSound" },
    { 0.9, tail = { -6, 62 * sign, 0 }, pelvis = { 0, 24 * sign, 0 }, chest = { 0, -8 * sign, 0 }, neck = { 14, -10 * sign, 0 } },
    { 1.05, "OnMeleeAttackEnd" },
  } }
end
clips.tail_right, clips.tail_left = side_sweep(1), side_sweep(-1)

-- Spins right round on its feet, the tail flung out level all the way.
clips.tail_around = dragon:keyed { length = 2.2, from = MENACING, to = MENACING, keys = {
  { 0.35, body = { 0, -30, 0 }, tail = { -10, -30, 0 }, hips = { 0, -0.25, 0 } },
  { 0.5, { "OnMeleeAttackBegin", "tail" }, "OnPlaySpecialAttackSound" },
  { 0.8, body = { 0, 90, 0 }, tail = { -12, 10, 0 } },
  { 1.1, body = { 0, 180, 0 } },
  { 1.4, body = { 0, 270, 0 } },
  { 1.65, "OnMeleeAttackEnd", body = { 0, 360, 0 }, tail = { 0, 30, 0 } },
  { 1.9, "OnPlayShakeCamera", body = { 0, 360, 0 } },
} }

-- Rears, gathers the fire in its throat, and hurls it.
clips.fireball = dragon:keyed { length = 2.2, from = MENACING, to = MENACING, keys = {
  V.merge(REARED, { 0.7, "OnPlaySpecialAttackSound", jaw = 10 }),
  { 0.95, neck = { -30, 0, 0 }, head = { 18, 0, 0 }, jaw = 40 },
  { 1.15, "OnSpawnFireball", neck = { 24, 0, 0 }, head = { -10, 0, 0 }, chest = { 4, 0, 0 }, hips = { 0, -0.1, 0.2 }, jaw = 44 },
  { 1.5, jaw = 16, wings = { 0, -12, -30 } },
} }

-- Rears with a roar, then pours fire over the ground before it, sweeping the flame from side to side.
clips.fire_breath = dragon:keyed { length = 4.2, from = MENACING, to = MENACING, keys = {
  V.merge(REARED, { 0.7, "OnPlaySpecialAttackSound" }),
  { 1.0, "OnFireBreathAttackBegin", "OnPlayFireBreathSound", neck = { 20, -22, 0 }, head = { 4, -16, 0 }, jaw = 40,
    hips = { 0, -0.15, 0.1 }, chest = { 6, 0, 0 } },
  { 1.9, neck = { 20, 22, 0 }, head = { 4, 16, 0 } },
  { 2.8, neck = { 20, -16, 0 }, head = { 4, -10, 0 } },
  { 3.3, "OnFireBreathAttackEnd", neck = { 18, 0, 0 }, head = { 0, 0, 0 }, jaw = 20 },
} }

-- Flinches away from a blow that comes from `yaw` degrees right of ahead.
local function flinch(yaw)
  local away = -V.sin(yaw)
  return dragon:keyed { length = 0.9, from = MENACING, to = MENACING, keys = {
    { 0, "OnPlayHitSound" },
    { 0.15, hips = { 0.2 * away, -0.2, -0.25 * V.cos(yaw) }, pelvis = { 0, 8 * away, 0 }, chest = { -8 * V.cos(yaw), 16 * away, 10 * away },
      neck = { -20, 24 * away, 0 }, head = { -14, 20 * away, 0 }, jaw = 30, wings = { 0, -6, -26 } },
    { 0.45, hips = { 0.08 * away, -0.15, -0.08 }, neck = { 4, 8 * away, 0 } },
  } }
end
clips.hit_front, clips.hit_back, clips.hit_right, clips.hit_left = flinch(0), flinch(180), flinch(90), flinch(-90)

local FALLEN = V.merge(feet({ 0, 0, 0, 0.6 }, { 0, 0, 0, 0.6 }), {
  body = { 0, 0, 78 }, shift = { 1.6, 0.5, 0 }, hips = { 0, -0.6, 0 }, neck = { 30, -30, 0 }, head = { 20, -30, 0 }, jaw = 24,
  wings = { 0, 10, 20 }, tail = { 0, 20, 0 },
})
clips.die = dragon:keyed { length = 2.6, to = FALLEN, from = MENACING, keys = {
  { 0, "OnPlayDieSound" },
  V.merge(REARED, { 0.6, neck = { -40, 0, 0 }, jaw = 40 }),
  { 1.2, hips = { 0, -0.7, 0 }, body = { 0, 0, 20 }, shift = { 0.4, 0, 0 }, neck = { 10, -10, 0 } },
  V.merge(FALLEN, { 1.8, "OnPlayShakeCamera", body = { 0, 0, 84 }, shift = { 1.6, 0.6, 0 } }),
  V.merge(FALLEN, { 2.2 }),
} }

return bundle(clips)
