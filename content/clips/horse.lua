local V = require "lib/motion/vector"
local beast = require "lib/motion/beast"

local horse, feet = beast.new "horse", beast.feet
local clips = {}

local function hoofbeats(spec, second)
  return V.merge(spec, { keys = { { 0.02, { "OnFootOnGround", 0 } }, { second * spec.period, { "OnFootOnGround", 1 } } } })
end

-- The gait going straight on, and curving either way at `turn` degrees a second.
local function add_gait(name, style, spec, turn)
  if spec.speed > 0 then clips[name] = horse:gait(style, spec) end
  clips[name .. "_left"] = horse:gait(style, V.merge(spec, { turn = -turn }))
  clips[name .. "_right"] = horse:gait(style, V.merge(spec, { turn = turn }))
end

local WALK = hoofbeats({ speed = 2, period = 0.85, duty = 0.58, lift = 0.11, crouch = 0.05, bob = 0.012, nod = 4,
                         carry = { neck = { 8, 0, 0 } } }, 0.52)
add_gait("walk", beast.WALK, WALK, 70)
add_gait("back", beast.WALK, V.merge(WALK, { speed = 1, heading = 180, period = 1, crouch = 0.03,
                                             carry = { neck = { -8, 0, 0 }, head = { 12, 0, 0 } } }), 45)
add_gait("turn", beast.WALK, V.merge(WALK, { speed = 0, period = 0.8, crouch = 0.03 }), 85)
add_gait("trot", beast.TROT, hoofbeats({ speed = 5, period = 0.56, duty = 0.36, lift = 0.22, crouch = 0.055, bob = 0.028,
                                         nod = 2, carry = { neck = { 4, 0, 0 }, tail = { 16, 0, 0 } } }, 0.52), 70)
add_gait("gallop", beast.GALLOP, hoofbeats({
  speed = 10, period = 0.46, duty = 0.22, lift = 0.34, crouch = 0.06, bob = 0.05, nod = 8, rock = 5, flex = 6,
  carry = { neck = { 20, 0, 0 }, head = { -6, 0, 0 }, tail = { 42, 0, 0 } }, curves = { Horse_RootMotionScalingWeight = 1 },
}, 0.4), 60)

local SWIM = { speed = 2, period = 0.9, duty = 0.4, lift = 0.36, crouch = 0.08, bob = 0.02, nod = 3,
               carry = { neck = { -4, 0, 0 }, head = { -22, 0, 0 }, tail = { 45, 0, 0 } } }
add_gait("swim", beast.TROT, SWIM, 55)
add_gait("swim_turn", beast.TROT, V.merge(SWIM, { speed = 0 }), 65)
clips.swim_idle = horse:gait(beast.TROT, V.merge(SWIM, { speed = 0, period = 1.2 }))

clips.idle = horse:cycle { length = 4, pose = function(phase)
  local breath = V.wave(phase, 0.5)
  return { hips = { 0, -0.008 + 0.004 * breath, 0 }, neck = { 3 + 1.5 * breath, 2 * V.wave(phase, 0.2), 0 },
           head = { 2 * V.wave(phase, 0.6), 5 * V.wave(phase, 0.25), 0 }, tail = { 0, 0, 9 * V.wave(2 * phase, 0.1) } }
end }

local GRAZING = { neck = { 82, 0, 0 }, head = { 42, 0, 0 }, pelvis = { 3, 0, 0 }, chest = { 9, 0, 0 } }
clips.idle_graze = horse:keyed { length = 6, keys = {
  V.merge(GRAZING, { 1.4, jaw = 0 }), { 1.8, jaw = 9, tail = { 0, 0, 22 } }, { 2.2, jaw = 0, head = { 46, 8, 0 } },
  { 2.6, jaw = 9, tail = { 0, 0, -22 } }, { 3, jaw = 0 }, { 3.4, jaw = 9, head = { 40, -8, 0 }, tail = { 0, 0, 8 } },
  { 3.8, jaw = 0 }, V.merge(GRAZING, { 4.5, jaw = 7 }),
} }

clips.idle_neigh = horse:keyed { length = 3, keys = {
  { 0.3, neck = { 12, 0, 0 }, head = { 14, 0, 0 }, jaw = 0 },
  { 0.6, "OnHorsePlayNeighSound", neck = { -16, 0, 0 }, head = { -38, 0, 0 }, jaw = 16, tail = { 24, 0, 0 },
    RightFront = { 0, 0, 0, 0 } },
  { 0.9, head = { -30, 12, 10 } }, { 1.15, head = { -30, -12, -10 }, RightFront = { 0, 0.3, 0.2, 0.9 } },
  { 1.45, neck = { -6, 0, 0 }, head = { -10, 6, 5 }, jaw = 4, RightFront = { 0, 0.03, 0.1, 0.1 } },
  { 1.75, RightFront = { 0, 0.22, 0.1, 0.8 } }, { 2.1, neck = { 10, 0, 0 }, head = { 8, 0, 0 }, RightFront = { 0, 0, 0, 0 } },
} }

-- The motor lifts and carries the horse; the clip arches it over the jump.
local LEAP = {
  { 0, "OnJump", "OnHorsePlayJumpSound" },
  V.merge(feet({ 0, 0.75, 0.18, 1.2 }, { 0, 0.02, -0.45, 0.2 }), {
    0.16, hips = { 0, -0.08, 0 }, pelvis = { -18, 0, 0 }, chest = { -16, 0, 0 }, neck = { 16, 0, 0 }, tail = { 20, 0, 0 } }),
  V.merge(feet({ 0, 0.52, 0.22, 1.2 }, { 0, 0.42, -0.5, 0.6 }), {
    0.42, hips = { 0, 0.04, 0 }, pelvis = { -4, 0, 0 }, chest = { 4, 0, 0 }, neck = { 24, 0, 0 }, tail = { 45, 0, 0 } }),
  V.merge(feet({ 0, 0, 0.36, 0 }, { 0, 0.5, -0.15, 0.9 }), {
    0.7, hips = { 0, 0.12, 0 }, pelvis = { 12, 0, 0 }, chest = { 12, 0, 0 }, neck = { -6, 0, 0 }, tail = { 55, 0, 0 } }),
}

-- From the moment it lands it goes on at `speed`.
local function jump(speed)
  local travel = map({ 0, 0.1, 0.86, 0.9 }, function(time) return { time, root = { 0, 0, speed * time } } end)
  return horse:keyed {
    length = 0.9, from = { pelvis = { -6, 0, 0 }, chest = { -6, 0, 0 }, hips = { 0, -0.12, 0 } }, keys = concat(LEAP, travel),
  }
end
clips.jump_walk, clips.jump_trot, clips.jump_gallop = jump(2), jump(5), jump(10)
clips.jump = jump(0)

return bundle(clips)
