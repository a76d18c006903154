-- Turns poses of a four-legged beast into clips. The channels of a pose, with rotations as { pitch, yaw, roll }:
--
--   root                 the root motion so far: { x, y, z, yaw }
--   body, shift          turn and move the whole beast, feet and all
--   hips                 their offset from standing
--   pelvis, chest, head  their rotation in the body's space
--   neck, tail           the bend of each of their bones
--   jaw                  degrees open
--   wings                the left wing's turn at the shoulder, mirrored on the right, for beasts that have them
--   LeftFront, ...       the foot's offset from standing, and how far the leg is folded (0 to 1)
local args = require "lib/args"
local V = require "lib/motion/vector"
local gait = require "lib/motion/gait"
local timeline = require "lib/motion/timeline"

local beast = {}
beast.__index = beast

local NONE = { 0, 0, 0 }
local LEGS = { "LeftHind", "LeftFront", "RightHind", "RightFront" }
-- The share of a foot's travel that the shoulder blade or hip slides along with it.
local SLIDE = 0.25

function beast.new(name)
  local standing = { body = NONE, shift = NONE, hips = NONE, pelvis = NONE, chest = NONE, head = NONE, neck = NONE,
                     tail = NONE, jaw = 0 }
  for _, leg in ipairs(LEGS) do standing[leg] = { 0, 0, 0, 0 } end
  local skeleton = require("lib/skeletons/quadruped")[name]
  if skeleton.by_name.LeftWing1 then standing.wings = NONE end
  return setmetatable({ asset = "skeletons/" .. name, skeleton = skeleton, standing = standing }, beast)
end

local function add_leg(self, line, leg, bones, goals)
  local home, height = self.skeleton:at(leg .. "Foot"), self.skeleton:at(leg .. "UpperLeg")[2]
  local fold = leg:match "Front" and 88 or -8
  bones[#bones + 1] = { bone = leg .. "UpperLeg", offset = line:map(leg, function(_, _, z) return 0, 0, SLIDE * z end) }
  bones[#bones + 1] = { bone = leg .. "Foot", space = "Position",
                        rotation = line:map(leg, function(_, _, z, folded) return folded * (80 - 60 * z / height) end) }
  goals[#goals + 1] = {
    limb = leg, effector = leg .. "Foot", space = "Position",
    position = line:map(leg, function(x, y, z) return home[1] + x, home[2] + y, home[3] + z end),
    -- The cannon leans with the leg, so that the leg is straight under load.
    rotation = line:map(leg, function(_, _, z, folded) return fold * folded - math.deg(math.atan(z / height)) end),
  }
end

local function bake(self, line)
  local keys, goals = line.channels, {}
  local bones = {
    { bone = "Position", rotation = keys.body, offset = keys.shift },
    { bone = "Hips", rotation = keys.pelvis, offset = keys.hips },
    { bone = "Spine", rotation = keys.chest, space = "Position", share = 0.5 },
    { bone = "Chest", rotation = keys.chest, space = "Position" },
    { bone = "Neck", rotation = keys.neck },
    { bone = "UpperNeck", rotation = line:map("neck", function(pitch, yaw, roll) return 0.4 * pitch, yaw, roll end) },
    { bone = "Head", rotation = keys.head, space = "Position" },
    { bone = "Jaw", rotation = keys.jaw },
    { bone = "Tail1", rotation = keys.tail },
  }
  local curl = line:map("tail", function(pitch, yaw, roll) return 0.3 * pitch, 0.6 * yaw, 0.6 * roll end)
  for i = 2, 5 do
    if self.skeleton.by_name["Tail" .. i] then bones[#bones + 1] = { bone = "Tail" .. i, rotation = curl } end
  end
  if self.skeleton.by_name.LeftWing1 then
    bones[#bones + 1] = { bone = "LeftWing1", rotation = keys.wings }
    bones[#bones + 1] = { bone = "RightWing1", rotation = line:map("wings", function(pitch, yaw, roll) return pitch, -yaw, -roll end) }
    -- The outer wing opens along with the inner.
    bones[#bones + 1] = { bone = "LeftWing2", rotation = line:map("wings", function(pitch, yaw, roll) return 0.3 * pitch, 0.6 * yaw, 0.4 * roll end) }
    bones[#bones + 1] = { bone = "RightWing2", rotation = line:map("wings", function(pitch, yaw, roll) return 0.3 * pitch, -0.6 * yaw, -0.4 * roll end) }
  end
  if self.skeleton.by_name.Saddle then bones[#bones + 1] = { bone = "Saddle", rotation = { { 0, 0 } }, space = "Position" } end
  for _, leg in ipairs(LEGS) do add_leg(self, line, leg, bones, goals) end
  return line:clip(self.asset, bones, goals)
end

-- The pose of both front feet, and of both hind feet.
function beast.feet(front, hind)
  return { LeftFront = front, RightFront = front, LeftHind = hind, RightHind = hind }
end

-- A clip from key poses, starting in `from` and ending in `to`: standing unless given.
function beast:keyed(spec)
  args.check(spec, "beast:keyed", "length loop from to keys pose")
  local line = timeline.new(spec.length, spec.loop)
  line:pose(0, V.merge(self.standing, spec.from))
  line:pose(spec.length, V.merge(self.standing, spec.to))
  line:add(spec.keys)
  return bake(self, line)
end

-- A loop of `spec.pose(phase)`.
function beast:cycle(spec)
  args.check(spec, "beast:cycle", "length samples pose")
  local line = timeline.new(spec.length, true)
  line:pose(0, self.standing)
  line:sample(spec.samples or 12, spec.pose)
  return bake(self, line)
end

-- When each foot lands. The body bobs `beats` times a stride, and is highest at phase `top`.
beast.WALK = { footfalls = { 0, 0.25, 0.5, 0.75 }, beats = 2, top = 0.3, fold = 0.55 }
beast.TROT = { footfalls = { 0, 0.5, 0.5, 0 }, beats = 2, top = 0.43, fold = 0.9 }
beast.GALLOP = { footfalls = { 0, 0.36, 0.12, 0.5 }, beats = 1, top = 0.86, fold = 1 }

local function stride_pose(self, spec, phase)
  local carry = V.merge(self.standing, spec.carry)
  local bob = V.wave(spec.beats * phase, spec.beats * spec.top)
  local rock = -(spec.rock or 0) * V.wave(phase, 0.08)
  local flex = (spec.flex or 0) * V.wave(phase, 0.88)
  local nod = spec.nod * V.wave(spec.beats * phase, spec.beats * 0.56)
  local bend = V.clamp((spec.turn or 0) * 0.12, -12, 12)
  local bank = -(spec.turn or 0) * spec.speed * 0.008
  local half_back = self.skeleton:at("Spine")[3] - self.skeleton:at("Hips")[3]
  local pose = {
    hips = { -half_back * V.sin(-bend), spec.bob * bob - spec.crouch + half_back * V.sin(rock - flex), 0 },
    pelvis = { rock - flex, -bend, bank + (spec.beats - 1) * 2 * V.wave(phase, 0.3) },
    chest = { rock + flex, bend, bank },
    neck = V.add(carry.neck, { nod, bend, 0 }),
    head = V.add(carry.head, { 0.5 * nod, 3.5 * bend, 0 }),
    tail = V.add(carry.tail, { 6 * V.wave(spec.beats * phase, 0.1), 8 * V.wave(phase, 0.4), 0 }),
    jaw = carry.jaw,
  }
  for i, leg in ipairs(LEGS) do
    local home = self.skeleton:at(leg .. "Foot")
    -- The hind feet stand behind the hips, but step under them.
    local centre = V.add(home, { 0, 0, leg:match "Hind" and 0.2 * half_back or 0 })
    local foot, swing = gait.foot(spec, centre, phase - spec.footfalls[i])
    pose[leg] = V.add(foot, home, -1)
    pose[leg][4] = swing and spec.fold * math.sin(math.pi * swing ^ 0.75) ^ 2 or 0
  end
  return pose
end

-- One stride. Besides what gait.lua reads: `crouch` and `bob` in metres; `nod`, `rock` and `flex` of neck, body and
-- spine in degrees; and `carry`, the neck, head, jaw and tail.
function beast:gait(style, spec)
  args.check(V.merge(style or {}, spec or {}), "beast:gait", "period keys curves carry beats top rock flex nod turn speed bob crouch footfalls fold heading duty lift kick")
  spec = V.merge(style, spec)
  local line = timeline.new(spec.period, true)
  line:pose(0, self.standing)
  line:sample(24, function(phase) return stride_pose(self, spec, phase) end)
  gait.move(line, spec)
  line:add(spec.keys)
  for name, value in pairs(spec.curves or {}) do line:set(name, 0, value) end
  return bake(self, line)
end

return beast
