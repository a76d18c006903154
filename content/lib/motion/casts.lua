-- What all casts share: their events, which lib/skill_casts decides, around a gesture.
--
-- A gesture is a function of the stance. It gives what biped.keyed takes, and `at`, the moment of its effect.
local args = require "lib/args"
local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"

local casts = {}

local SHOTS = { bow = true, rifle = true, spell = true }

local function events_of(cast, at)
  local keys = { { 0, "OnSkillAnimationStart" }, { math.max(0, at - 0.25), cast.sound } }
  if SHOTS[cast.action] then
    table.insert(keys, 1, { 0, "OnCancelProjectile" })
    keys[#keys + 1] = { at, "OnFireProjectile" }
  elseif cast.action == "execute" or cast.action == "smash" then
    keys[#keys + 1] = { at, "OnExecuteSkill" }
  end
  return keys
end

-- The clips of one class's casts in a stance. `gestures` is keyed by clip name.
function casts.clips(class, gestures, stance)
  local clips = {}
  for _, cast in ipairs(class) do
    local spec = assert(gestures[cast.clip], cast.clip)(stance)
    local keyed = V.merge(spec, {
      parts = concat({ events_of(cast, spec.at) }, spec.parts or { spec.keys }),
      curves = V.merge({ AutoAimWeight = 1 }, spec.curves),
    })
    keyed.at, keyed.stance = nil, nil  -- the gesture's own, which biped.keyed does not take
    clips[cast.clip] = biped.keyed(spec.stance or stance, keyed)
  end
  return clips
end

-- The commonest gesture: gather into one pose, burst into another at `at`, and hold that before relaxing.
-- A second grip is let go unless `keep_grip` is set.
function casts.burst(stance, spec)
  args.check(spec, "casts.burst", "keep_grip at hold gather burst curves keys")
  local free = stance.pose.grip and not spec.keep_grip and { grip = 0 } or {}
  local at, hold = spec.at, spec.hold or 0.25
  local gather, burst = V.merge(free, spec.gather), V.merge(free, spec.burst)
  local settled = V.merge(burst, { hips = V.add(burst.hips or stance.pose.hips, { 0, -0.015, 0 }) })
  return {
    at = at, length = at + hold + 0.35, curves = spec.curves,
    keys = concat({
      V.merge(gather, { 0.6 * (at - 0.12) }), V.merge(gather, { at - 0.12, chest = V.scale(gather.chest, 1.12) }),
      V.merge(burst, { at + 0.02 }), V.merge(settled, { at + hold }),
    }, spec.keys or {}),
  }
end

-- A pose of both hands from that of the right one.
function casts.both(right) return V.merge(biped.mirror(right), right) end

return casts
