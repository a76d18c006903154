-- Sword strokes: a slow wind-up, a fast arc through whatever stands ahead, and a follow-through.
--
-- A stroke has `at` (when the blade passes straight ahead), `tilt` (where it comes from: 0 the right, 90 above, 180
-- the left), and optionally `id` (announced for parries), `hand` ("left", or "both" for two swords), `time` (how long
-- the arc takes), `from` and `to` (the arm's angle on the arc, 0 being ahead), `leap` and `sink` (how far the hips are
-- up before it and down after it).
local args = require "lib/args"
local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"

local swing = {}

-- Strokes lean downward, so that they meet a wolf as well as a man.
local DIP = 20
local SWORDS = { right = 1, left = 2, both = 3 }
-- The arc at even steps of time: it gathers speed, and is braked at the end.
local PROGRESS = { 0, 0.1, 0.36, 0.68, 0.9, 1 }
local CONTACT = 0.66

local function on_arc(stroke, angle)
  local out = V.sin(angle)
  return V.pitched({ V.cos(stroke.tilt) * out, V.sin(stroke.tilt) * out, V.cos(angle) }, DIP)
end

-- The whole upper body with the right arm `progress` of the way along the arc.
local function pose_at(stance, stroke, progress)
  local across = V.cos(stroke.tilt)
  local from = stroke.from or (across < -0.3 and 78 or 104)
  local angle = V.lerp(from, stroke.to or -72, progress)
  local yaw = V.clamp(across * angle * (stance.two_handed and 0.75 or 0.55), -52, 60) - (stance.two_handed and 0 or 8)
  local pitch = V.lerp(10, 22, progress) - V.sin(stroke.tilt) * angle * 0.22
  local shoulder = V.yawed({ stance.two_handed and 0.02 or 0.15, -0.04, 0.04 }, yaw)
  local blade = angle + V.lerp(62, 14, V.ease(progress, 0.1, 0.9))
  local height = V.lerp(stroke.leap or 0, -(stroke.sink or 0.11), V.ease(progress, 0, 0.8))
  local pose = {
    hips = { 0, stance.pose.hips[2] + height, V.lerp(-0.06, 0.07, progress) },
    pelvis = { 0.6 * pitch, 12 + 0.45 * yaw, 0 }, chest = { pitch, yaw, -0.06 * across * angle },
    head = { 4 + 0.2 * pitch, 0.15 * yaw, 0 },
    right = V.add(shoulder, on_arc(stroke, angle), stance.reach * V.lerp(V.lerp(0.78, 1, V.sin(stroke.tilt) ^ 2), 1, V.ease(progress, 0, 0.45))),
    rightAim = on_arc(stroke, blade), rightEdge = on_arc(stroke, blade + 90),
  }
  if not stance.two_handed then
    -- The other hand turns with the chest and keeps out of the blade's way.
    local clear = yaw - stance.pose.chest[2] - 22
    pose.left = V.add(V.yawed(V.scale(stance.pose.left, 0.92), clear), { 0, -0.06, 0 })
    pose.leftAim = V.yawed(stance.pose.leftAim, clear)
  end
  return pose
end

local function pose_of_hand(stance, stroke, progress)
  local pose = pose_at(stance, stroke, progress)
  if stroke.hand == "left" then
    return V.merge(biped.mirror(pose), { pelvis = { pose.pelvis[1], 30 - pose.pelvis[2], 0 } })
  elseif stroke.hand == "both" then
    local right = { right = V.add(pose.right, { 0.08, 0, 0 }), rightAim = pose.rightAim, rightEdge = pose.rightEdge }
    return V.merge(pose, right, biped.mirror(right), { chest = { pose.chest[1], 0, 0 } })
  end
  return pose
end

-- The pose in which a stroke ends, for the next of a chain to start from.
function swing.finish(stance, stroke) return pose_of_hand(stance, stroke, 1.04) end

-- The keys of one stroke. `hold` is how long the wound-up pose lingers; `swords` overrides which swords are armed.
function swing.keys(stance, stroke)
  args.check(stroke, "a stroke", "time hold at swords hand linger id tilt from to leap sink length step")
  local time, hold = stroke.time or 0.2, stroke.hold or 0.05
  local start, sword = stroke.at - CONTACT * time, stroke.swords or SWORDS[stroke.hand or "right"]
  local keys = { V.merge(pose_of_hand(stance, stroke, 0.03), { start - hold }) }
  for i, progress in ipairs(PROGRESS) do
    keys[#keys + 1] = V.merge(pose_of_hand(stance, stroke, progress), { start + time * (i - 1) / (#PROGRESS - 1) })
  end
  keys[#keys + 1] = V.merge(swing.finish(stance, stroke), { start + time + (stroke.linger or 0.09) })
  if stroke.id then keys[#keys + 1] = { math.max(0, stroke.at - 0.38), { "OnAttackStart", stroke.id } } end
  keys[#keys + 1] = { start + 0.15 * time, { "OnEnableSwordCollision", sword }, "OnPlayAttackSound" }
  -- Contacts are found a frame after the pose, so the blade stays armed a little past its arc.
  keys[#keys + 1] = { start + time + 0.07, { "OnDisableSwordCollision", sword } }
  return keys
end

-- Keys and steps for a step forward into each of the `strokes`: the front foot lands as the blow does.
function swing.advance(strokes, distance)
  local keys, steps = {}, {}
  for i, stroke in ipairs(strokes) do
    local from, to = distance * (i - 1), distance * i
    keys[#keys + 1] = { stroke.at - 0.22, root = { 0, 0, from } }
    keys[#keys + 1] = { stroke.at + 0.09, root = { 0, 0, to } }
    steps[#steps + 1] = { "left", stroke.at - 0.23, stroke.at - 0.03, 0, to }
    steps[#steps + 1] = { "right", stroke.at - 0.07, stroke.at + 0.13, 0, to, lift = 0.05 }
  end
  return keys, steps
end

-- What biped.keyed takes for a whole attack: `strokes`, each with a `step` forward, between two poses of the stance.
-- `after` is the stroke that it follows in a chain.
function swing.attack(stance, spec)
  args.check(spec, "swing.attack", "strokes step length after")
  local travel, steps = swing.advance(spec.strokes, spec.step or 0.3)
  local parts = { travel }
  for _, stroke in ipairs(spec.strokes) do parts[#parts + 1] = swing.keys(stance, stroke) end
  return {
    length = spec.length, parts = parts, steps = steps, curves = { AutoAimWeight = 1 },
    from = spec.after and swing.finish(stance, spec.after),
  }
end

-- attack_1, attack_2 and so on: each a stroke with a `length` and a `step`. When `linked`, each starts where the one
-- before it ended.
function swing.clips(stance, attacks, linked)
  local clips = {}
  for i, attack in ipairs(attacks) do
    clips["attack_" .. i] = biped.keyed(stance, swing.attack(stance, {
      length = attack.length, step = attack.step, strokes = { attack }, after = linked and attacks[i - 1],
    }))
  end
  return clips
end

return swing
