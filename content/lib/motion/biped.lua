-- Turns poses of a person into clips. The channels of a pose, with rotations as { pitch, yaw, roll }:
--
--   root                    the root motion so far: { x, y, z, yaw }
--   body                    turns the whole figure on the spot
--   hips                    their offset from standing straight
--   pelvis, chest, head     their rotation in the figure's space; the spine and neck bend to suit
--   jaw                     degrees open
--   right, left             where the hand holds its item, from the point between the shoulders
--   rightAim, rightEdge     where that item's +Z and +Y point; zero leaves it to the wrist
--   rightElbow, rightKnee   where the joint points; zero is its natural way
--   rightFoot, rightAnkle   the ball of the foot, and the foot's rotation about it
--
-- A stance is a pose with the sockets that its hands hold (`holds`) and any further `goals`, such as a second grip or
-- a holster. The channel of a goal's name is its weight.
local args = require "lib/args"
local V = require "lib/motion/vector"
local gait = require "lib/motion/gait"
local timeline = require "lib/motion/timeline"
local skeleton = require "lib/skeletons/humanoid"

local biped = {}

local NONE = { 0, 0, 0 }
local SIDES = { { name = "right", bone = "Right", x = 1 }, { name = "left", bone = "Left", x = -1 } }
local BALL = skeleton:at "RightToes"

biped.STANDING = {
  body = NONE, hips = { 0, -0.008, 0 }, pelvis = NONE, chest = { 1, 0, 0 }, head = NONE, jaw = 0,
  right = { 0.28, -0.622, 0.05 }, rightAim = NONE, rightEdge = NONE, rightElbow = NONE,
  left = { -0.28, -0.622, 0.05 }, leftAim = NONE, leftEdge = NONE, leftElbow = NONE,
  rightFoot = { 0.14, 0, 0.12 }, rightAnkle = { 0, 8, 0 }, rightKnee = NONE,
  leftFoot = { -0.14, 0, 0.15 }, leftAnkle = { 0, -8, 0 }, leftKnee = NONE,
}

local function still(value) return value and { { 0, table.unpack(value) } } end

local function bones_of(line, options)
  local keys = line.channels
  local bones = {
    { bone = "Position", rotation = keys.body },
    { bone = "Hips", rotation = keys.pelvis, offset = keys.hips },
    { bone = "Spine", rotation = keys.chest, space = "Position", share = 0.5 },
    { bone = "Chest", rotation = keys.chest, space = "Position" },
    { bone = "Neck", rotation = keys.head, space = "Position", share = 0.45 },
    { bone = "Head", rotation = keys.head, space = "Position" },
    { bone = "AimPoint", rotation = still(NONE), space = "Position" },
    { bone = "Jaw", rotation = keys.jaw },
  }
  for _, side in ipairs(options.airborne and {} or SIDES) do
    local flat = line:map(side.name .. "Ankle", function(pitch) return -V.clamp(pitch, 0, 50) end)
    bones[#bones + 1] = { bone = side.bone .. "Toes", rotation = flat }
  end
  return bones
end

local function goals_of(line, stance, options)
  local keys, goals = line.channels, {}
  for _, side in ipairs(SIDES) do
    local name = side.name
    goals[#goals + 1] = {
      limb = side.bone .. "Leg", effector = side.bone .. "Toes", space = "Position", planted = options.planted,
      position = line:map(name .. "Foot", function(x, y, z) return x, y + BALL[2], z end),
      rotation = keys[name .. "Ankle"], pole = keys[name .. "Knee"],
    }
    goals[#goals + 1] = {
      limb = side.bone .. "Arm", effector = (stance.holds or {})[name] or side.bone .. "HandSocket", space = "AimPoint",
      position = keys[name], aim = keys[name .. "Aim"], edge = keys[name .. "Edge"], pole = keys[name .. "Elbow"],
    }
  end
  for _, goal in ipairs(stance.goals or {}) do
    if keys[goal.name] then
      goals[#goals + 1] = {
        limb = goal.limb, effector = goal.effector, space = goal.space, planted = goal.planted,
        weight = keys[goal.name],
        position = still(goal.position or NONE), aim = still(goal.aim), edge = still(goal.edge), pole = still(goal.pole),
      }
    end
  end
  return goals
end

local function bake(line, stance, options)
  return line:clip("skeletons/humanoid", bones_of(line, options), goals_of(line, stance, options))
end

-- The same key or pose for the other side of the body.
function biped.mirror(pose)
  local mirrored = {}
  for channel, value in pairs(pose) do
    if type(channel) == "string" and type(value) == "table" then
      local turns = channel:match "Ankle$" or channel == "pelvis" or channel == "chest" or channel == "head"
        or channel == "body"
      value = turns and { value[1], -value[2], -value[3] } or { -value[1], value[2], value[3], value[4] and -value[4] }
      channel = channel:match "^left" and channel:gsub("^left", "right") or channel:gsub("^right", "left")
    end
    mirrored[channel] = value
  end
  return mirrored
end

function biped.mirror_all(keys)
  local mirrored = {}
  for i, key in ipairs(keys) do mirrored[i] = biped.mirror(key) end
  return mirrored
end

-- { "left", from, to, x, z, lift = 0.07 }: lifts that foot and sets it down so far from where the pose has it.
local function add_step(line, pose, step)
  local foot, from, to = step[1] .. "Foot", step[2], step[3]
  local start, finish = line:before(foot, from), V.add(pose[foot], { step[4], 0, step[5] })
  line:set(foot, from, start)
  line:set(foot, (from + to) / 2, V.add(V.mix(start, finish, 0.5), { 0, step.lift or 0.07, 0 }))
  line:set(foot, to, finish)
end

-- A clip from key poses. It starts in `from` and ends in `to`, both the stance's pose unless given; `to = false` ends
-- in the last keys. `keys` is a list of keys, or several such lists in `parts`. The feet are on the ground that the
-- root travels over, and move by `steps`, unless the clip is `airborne`.
function biped.keyed(stance, spec)
  args.check(spec, "biped.keyed", "length loop from to steps parts keys curves planted airborne")
  local line = timeline.new(spec.length, spec.loop)
  local first = V.merge(stance.pose, spec.from)
  line:pose(0, first)
  if spec.to ~= false then
    local last = V.merge(stance.pose, spec.to)
    if spec.steps then last.leftFoot, last.rightFoot = nil, nil end
    line:pose(spec.length, last)
  end
  for _, keys in ipairs(spec.parts or { spec.keys }) do line:add(keys) end
  for _, step in ipairs(spec.steps or {}) do add_step(line, V.merge(stance.pose, spec.to or nil), step) end
  for name, value in pairs(spec.curves or {}) do line:set(name, 0, value) end
  return bake(line, stance, { planted = spec.planted or (spec.steps ~= nil), airborne = spec.airborne })
end

-- A loop whose pose is the stance's, changed by `spec.pose(phase)`; `velocity` moves the root.
function biped.cycle(stance, spec)
  args.check(spec, "biped.cycle", "length samples pose keys velocity curves planted airborne from sway")
  local line = timeline.new(spec.length, true)
  line:pose(0, stance.pose)
  line:sample(spec.samples or 12, spec.pose)
  line:add(spec.keys)
  if spec.velocity then
    line:set("root", 0, NONE)
    line:set("root", spec.length, V.scale(spec.velocity, spec.length))
  end
  for name, value in pairs(spec.curves or {}) do line:set(name, 0, value) end
  return bake(line, stance, spec)
end

-- Standing and breathing in a pose; `sway` scales the movement.
function biped.idle(stance, spec)
  args.check(spec, "biped.idle", "from sway length samples keys velocity curves planted airborne")
  local pose, sway = V.merge(stance.pose, spec.from), spec.sway or 1
  return biped.cycle({ pose = pose, holds = stance.holds, goals = stance.goals }, V.merge(spec, {
    pose = function(phase)
      local breath, lag = V.wave(phase, 0.5) * sway, V.wave(phase, 0.62) * sway
      return {
        hips = V.add(pose.hips, { 0.008 * V.wave(phase, 0.25) * sway, 0.005 * breath, 0 }),
        chest = V.add(pose.chest, { -1.3 * breath, 0, 0 }),
        head = V.add(pose.head, { -0.8 * lag, 0, 0 }),
        right = V.add(pose.right, { 0.004, 0.005, 0 }, lag),
        left = V.add(pose.left, { -0.004, 0.005, 0 }, lag),
      }
    end,
  }))
end

-- The foot lands on its heel, rolls flat and leaves from its ball. Going backwards it stays on the ball.
local function foot_pitch(spec, phase, swing)
  local forward = math.max(0, V.cos(spec.heading - spec.hip_yaw))
  local strike, push = -spec.strike * forward, V.lerp(22, spec.push, forward)
  if swing then
    return V.lerp(push + spec.trail * forward * V.ease(swing, 0, 0.25), strike, V.ease(swing, 0.2, 0.92))
  end
  local contact = phase % 1 / spec.duty
  return strike * (1 - V.ease(contact, 0, 0.22)) + push * V.clamp((contact - 0.5) / 0.5, 0, 1) ^ 2
end

local function place_foot(pose, spec, side, phase)
  local yaw = spec.hip_yaw + 4 * side.x
  local home = V.yawed({ spec.track * side.x, 0, spec.centre }, spec.hip_yaw)
  local ball, swing = gait.foot(spec, home, phase)
  local pitch = foot_pitch(spec, phase, swing)
  if pitch < 0 then
    local from_heel = { 0, 0, BALL[3] - skeleton.heel }
    ball = V.add(ball, V.yawed(V.add(V.pitched(from_heel, pitch), from_heel, -1), yaw))
  end
  pose[side.name .. "Foot"], pose[side.name .. "Ankle"] = ball, { pitch, yaw, 0 }
end

local function stride_pose(carry, spec, phase)
  local pose, forward = {}, V.cos(spec.heading - spec.hip_yaw)
  local left_ahead = V.wave(phase, spec.ahead) * forward
  local on_left = V.wave(phase, spec.duty / 2)
  local bob = V.wave(2 * phase, 2 * spec.top)
  local lean = { spec.lean * V.cos(spec.heading), 0, -0.6 * spec.lean * V.sin(spec.heading) }
  pose.hips = V.add({ 0, -spec.crouch + spec.bob * bob, 0 }, V.yawed({ -spec.sway * on_left, 0, 0 }, spec.hip_yaw))
  pose.pelvis = V.add({ 2, spec.hip_yaw + spec.twist * left_ahead, -3 * on_left }, lean, 0.6)
  local facing = carry.chest[2] * 0.6 + spec.hip_yaw * 0.25
  pose.chest = V.add({ 3 - 1.2 * bob, facing - spec.counter * left_ahead, 1.2 * on_left }, lean)
  pose.head = { 1 + 0.1 * lean[1], 0, 0 }
  for _, side in ipairs(SIDES) do
    place_foot(pose, spec, side, side.x < 0 and phase or phase + 0.5)
    -- Each arm swings with the opposite leg, a moment after it.
    local ahead = V.wave(phase, spec.ahead + 0.03) * forward * side.x
    local swing = spec.arms[side.name]
    pose[side.name] = V.add(V.add(carry[side.name], { -swing[1] * side.x, swing[2], swing[3] }, ahead),
      { 0, 0.15 * swing[3] * ahead * ahead - 0.25 * spec.bob * bob, 0 })
  end
  return pose
end

-- `crouch`, `bob` and `sway` move the hips, which are highest at phase `top`; the left leg is furthest ahead at phase
-- `ahead`. `strike`, `push` and `trail` are the foot's pitch on landing, on leaving and behind.
biped.WALK = {
  samples = 24, period = 0.94, duty = 0.58, lift = 0.06, track = 0.1, centre = 0.1, crouch = 0.036, bob = 0.021, top = 0.29,
  sway = 0.018, ahead = 0, lean = 3, twist = 7, counter = 5, strike = 18, push = 48, trail = 8,
}
biped.RUN = {
  samples = 24, period = 0.66, duty = 0.26, lift = 0.3, kick = 0.62, track = 0.085, centre = 0.06, crouch = 0.062, bob = 0.034,
  top = 0.39, sway = 0.012, ahead = -0.12, lean = 17, twist = 9, counter = 13, strike = 8, push = 52, trail = 42,
  sound = "OnPlayRunSound",
}

-- One stride, the left foot landing first. `carry` changes the stance's pose for it, and `arms` has each hand's
-- swing from there: { inward, up, forward }.
function biped.gait(stance, style, spec)
  args.check(V.merge(style or {}, spec or {}), "biped.gait", "period carry samples sound curves heading hip_yaw ahead duty top lean crouch bob sway twist counter arms strike push trail track centre turn speed lift kick")
  spec = V.merge({ heading = 0, hip_yaw = 0 }, style, spec)
  local line, carry = timeline.new(spec.period, true), V.merge(stance.pose, spec.carry)
  line:pose(0, carry)
  line:sample(spec.samples, function(phase) return stride_pose(carry, spec, phase) end)
  gait.move(line, spec)
  line:event(0.03 * spec.period, "OnFootOnGround", 0)
  line:event(0.53 * spec.period, "OnFootOnGround", 1)
  if spec.sound then line:event(0.75 * spec.period, spec.sound) end
  for name, value in pairs(spec.curves or {}) do line:set(name, 0, value) end
  return bake(line, stance, {})
end

return biped
