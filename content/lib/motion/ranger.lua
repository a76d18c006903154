-- Shooting with bow and rifle, and the Ranger's skills.
local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"
local casts = require "lib/motion/casts"
local stances = require "lib/motion/stances"

local ranger = {}

local FORWARD = { 0, 0, 1 }

-- An archer stands side-on, with the arrow on a line under the right eye. `pull` runs from the string at rest (0) to
-- the cheek (1), and beyond for the follow-through; `pitch` tips the whole shot.
function ranger.bow(pull, pitch)
  pitch = pitch or 0
  local drawn = math.min(pull, 1)
  local height, reach = V.lerp(0, 0.1, drawn), V.lerp(0.58, 0.79, drawn)
  local function tipped(vector) return V.pitched(vector, pitch) end
  return {
    pelvis = { 2, 36, 0 }, chest = { 3, V.lerp(30, 68, drawn), -0.6 * pitch * drawn }, head = { 3 + 0.8 * pitch, 8, -4 },
    left = tipped { 0.09, height, reach }, leftAim = tipped(FORWARD), leftEdge = tipped { 0.2, 1, 0 },
    right = tipped { 0.09 + 0.6 * (pull - drawn), height, V.lerp(0.43, 0.09, pull) }, rightAim = tipped(FORWARD),
    rightEdge = tipped { 0.1, 0.5, 0 }, rightElbow = tipped { 0.8, 0.25, V.lerp(-0.1, -0.7, drawn) },
  }
end

-- The butt is in the shoulder; `recoil` throws it back and the muzzle up.
function ranger.rifle(recoil, pitch)
  pitch = (pitch or 0) - 9 * recoil
  return {
    hips = { 0, -0.06, -0.04 * recoil }, pelvis = { 2, 30, 0 }, chest = { 7 - 8 * recoil + 0.3 * pitch, 40 + 7 * recoil, 0 },
    head = { 9 + 0.7 * pitch, 4, -10 },
    right = V.pitched({ 0.11, 0.03, 0.2 - 0.05 * recoil }, pitch), rightAim = V.pitched(FORWARD, pitch),
    rightEdge = V.pitched({ 0, 1, 0 }, pitch), rightElbow = { 0.8, -0.5, -0.2 },
  }
end

local function at(time, pose, ...) return V.merge(pose, { time, ... }) end

-- Takes an arrow from the quiver, and has it on the string at `NOCKED`.
ranger.NOCKED = 0.3
function ranger.nocking(event)
  return {
    { 0, quiver = 0 }, { 0.12, quiver = 1 }, { 0.14, event, quiver = 1 },
    at(ranger.NOCKED, V.merge(ranger.bow(0), { quiver = 0 })),
  }
end

-- `style` has `aim` (seconds at full draw), `pitch`, and `crouch` for a shot from low down.
local function bow_shot(style)
  local drawn = ranger.NOCKED + 0.24
  local loosed = drawn + style.aim
  local low = { hips = { 0, -0.06 - (style.crouch or 0), 0 } }
  return {
    stance = stances.bow, at = loosed, length = loosed + 0.5,
    parts = { ranger.nocking(), {
      { ranger.NOCKED, "OnDrawBowStringBegin" },
      at(drawn, V.merge(ranger.bow(0.96, style.pitch), low)),
      at(loosed, ranger.bow(1, style.pitch), "OnDrawBowStringEnd"),
      at(loosed + 0.06, ranger.bow(1.25, style.pitch)),
      at(loosed + 0.22, V.merge(ranger.bow(1.28, style.pitch), low)),
    } },
  }
end

local function rifle_shot(style)
  local fired = 0.22 + style.aim
  local low = { hips = { 0, -0.06 - (style.crouch or 0), 0 } }
  local kick = ranger.rifle(style.recoil, style.pitch)
  kick.hips[2] = low.hips[2]
  return {
    stance = stances.rifle, at = fired, length = fired + 0.65,
    keys = {
      at(0.22, V.merge(ranger.rifle(0, style.pitch), low)), at(fired + 0.04, V.merge(ranger.rifle(0, style.pitch), low)),
      at(fired + 0.09, kick), at(fired + 0.36, V.merge(ranger.rifle(0.1, style.pitch), low)),
    },
  }
end

-- The stance's own weapon shoots; with bare hands, the one that the skill is meant for.
local function shot(meant_for, style)
  style = V.merge({ aim = 0.12, recoil = 1 }, style)
  return function(stance)
    local weapon = stance == stances.fists and meant_for or stance
    local spec = (weapon == stances.rifle and rifle_shot or bow_shot)(style)
    -- A shot at the sky is not bent back toward the target.
    return V.merge(spec, { curves = { AimIKWeight = style.pitch and 0 or 1 } })
  end
end

local gestures = {
  ice_shot = shot(stances.bow, {}),
  poison_shot = shot(stances.bow, { crouch = 0.1 }),
  fire_shot = shot(stances.bow, { aim = 0.22 }),
  shackle = shot(stances.bow, { crouch = 0.24 }),
  deadly_shot = shot(stances.bow, { aim = 0.55, crouch = 0.16 }),
  rain_of_arrows = shot(stances.bow, { aim = 0.25, pitch = -55, crouch = 0.08 }),
  rifle_precision_shot = shot(stances.rifle, { aim = 0.5, crouch = 0.24 }),
  rifle_blast = shot(stances.rifle, { aim = 0.15, recoil = 2.4, crouch = 0.08 }),
  rifle_incinerate = shot(stances.rifle, { aim = 0.3, recoil = 1.6 }),
}

-- The weapon is thrust overhead.
function gestures.brave(stance)
  local raised = { chest = { -10, -4, 6 }, right = { 0.26, 0.66, 0.14 }, rightAim = { -0.9, 0.35, 0 }, rightEdge = { 0, 0, 0 },
                   rightElbow = { 0, 0, 0 }, left = { -0.3, -0.36, 0.16 } }
  if stance == stances.bow then
    raised = V.merge(biped.mirror(raised), { leftAim = { 0, 1, 0.3 }, leftEdge = { 1, 0, 0 } })
  end
  return casts.burst(stance, {
    at = 0.42, hold = 0.35,
    gather = { hips = { 0, -0.18, 0 }, chest = { 22, 14, 0 }, head = { 22, 0, 0 } },
    burst = V.merge(raised, { hips = { 0, -0.035, 0 }, head = { -22, 0, 0 }, jaw = 16 }),
  })
end

function ranger.casts(stance) return casts.clips(require("lib/skill_casts").ranger, gestures, stance) end

return ranger
