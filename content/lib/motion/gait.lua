-- Where the feet of a walking body go. A foot on the ground stays exactly where it was put, whatever the body's
-- speed, heading and rate of turn, because it is placed from the same travel that becomes the root motion.
--
-- A gait has `period` (seconds for a stride), `duty` (the share of it that a foot is down), `speed`, `heading`
-- (degrees right of forward), `turn` (degrees a second) and `lift` (how high a foot rises).
local V = require "lib/motion/vector"

local gait = {}

-- The body's position and yaw after `seconds`.
local function travel(spec, seconds)
  local yaw = (spec.turn or 0) * seconds
  local chord = yaw == 0 and 1 or V.sin(yaw / 2) / math.rad(yaw / 2)
  return V.yawed({ 0, 0, spec.speed * seconds * chord }, (spec.heading or 0) + yaw / 2), yaw
end

-- Where the body sees a foot that was at `home` in the middle of its contact.
local function planted(spec, home, phase)
  local position, yaw = travel(spec, (phase - spec.duty / 2) * spec.period)
  return V.yawed(V.add(home, position, -1), -yaw)
end

-- A foot's position `phase` after touching down, and how far through its swing it is (nil on the ground).
function gait.foot(spec, home, phase)
  phase = phase % 1
  if phase <= spec.duty then return planted(spec, home, phase) end
  local swing = (phase - spec.duty) / (1 - spec.duty)
  local from, to = planted(spec, home, spec.duty), planted(spec, home, 0)
  -- The foot trails a little after leaving the ground, and reaches ahead before it pulls back to land.
  local overshoot = math.min(1.1, 0.6 * (1 - spec.duty) / spec.duty) * swing * (1 - swing) * (2 * swing - 1)
  local position = V.mix(from, to, V.ease(swing, 0, 1) + overshoot)
  position[2] = position[2] + spec.lift * math.sin(math.pi * swing ^ (spec.kick or 0.8))
  return position, swing
end

-- Gives a timeline of one stride its root motion.
function gait.move(line, spec)
  local count = spec.turn and 12 or 1
  for i = 0, count do
    local time = spec.period * i / count
    local position, yaw = travel(spec, time)
    line:set("root", time, { position[1], position[2], position[3], yaw })
  end
end

return gait
