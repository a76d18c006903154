-- The clips that every stance has, made from its pose: standing, moving, drawing, dodging, being hit, jumping.
local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"

local fighter = {}

-- Name, heading, how far the hips turn toward (or, going back, away from) it, and the running speed.
fighter.DIRECTIONS = {
  { "f", 0, 0, 4.4 }, { "fr", 45, 30, 4.1 }, { "r", 90, 52, 3.6 }, { "br", 135, -22, 3.2 },
  { "b", 180, 0, 3 }, { "bl", -135, 22, 3.2 }, { "l", -90, -52, 3.6 }, { "fl", -45, -30, 4.1 },
}
fighter.WALK_SPEED = 1.5

local function add_gaits(clips, stance)
  local calm = { right = V.scale(stance.arms.right, 0.4), left = V.scale(stance.arms.left, 0.4) }
  for _, direction in ipairs(fighter.DIRECTIONS) do
    local name, heading, hip_yaw, speed = table.unpack(direction)
    local ahead = (1 + V.cos(heading)) / 2
    local way = { heading = heading, hip_yaw = (stance.hip_yaws or {})[name] or hip_yaw, curves = stance.curves, track = 0.12 }
    clips["walk_" .. name] = biped.gait(stance, biped.WALK, V.merge(way, {
      samples = 12, speed = fighter.WALK_SPEED, period = 0.8, duty = 7 / 12, crouch = 0.085, bob = 0.012, lean = 5, counter = 2, arms = calm,
    }))
    clips["run_" .. name] = biped.gait(stance, biped.RUN, V.merge(way, {
      samples = 12, speed = speed, period = V.lerp(0.56, 0.62, ahead), duty = 4 / 12, crouch = 0.085, bob = 0.026,
      top = 0.42, lift = V.lerp(0.12, 0.25, ahead * ahead), lean = V.lerp(3, 16, ahead), counter = 6,
      arms = stance.arms, carry = stance.carry,
    }))
  end
end

local function holster_weights(stance, weight)
  local pose = {}
  for _, goal in ipairs(stance.goals or {}) do
    if goal.name:match "^holster" then pose[goal.name] = weight end
  end
  return pose
end

-- The keys of drawing: the hands are at the holsters at `GRAB`, and on guard at `DRAW`.
local GRAB, DRAW = 0.2, 0.6
local function drawing(stance)
  local free = stance.pose.grip and { grip = 0 } or {}
  local keys = {
    V.merge({ 0 }, holster_weights(stance, 0), free),
    V.merge({ GRAB - 0.03 }, holster_weights(stance, 1)),
    V.merge({ GRAB + 0.02 }, holster_weights(stance, 1), stance.drawn and stance.drawn[1]),
    V.merge({ 0.33 }, holster_weights(stance, 0), stance.drawn and stance.drawn[1], free),
  }
  if stance.drawn then keys[#keys + 1] = V.merge({ 0.45 }, stance.drawn[2]) end
  return keys
end

local function reversed(keys, stretch)
  local result = {}
  for i, key in ipairs(keys) do result[i] = V.merge(key, { (DRAW - key[1]) * stretch }) end
  return result
end

local function add_drawing(clips, stance)
  local keys, slower = drawing(stance), 1.2
  local length, put = DRAW * slower, (DRAW - GRAB) * slower
  clips.draw = biped.keyed(stance, {
    length = DRAW, from = biped.STANDING,
    parts = { keys, { { GRAB, "OnTakeWeaponFromMountSlot" }, { GRAB + 0.05, "OnCombatStanceEnter" } } },
    steps = { { "left", 0.05, 0.28, 0, 0, lift = 0.05 }, { "right", 0.28, 0.52, 0, 0, lift = 0.05 } },
  })
  clips.sheathe = biped.keyed(stance, {
    length = length, to = biped.STANDING,
    parts = { reversed(keys, slower), { { put, "OnPutWeaponInMountSlot" }, { put + 0.05, "OnCombatStanceExit" } } },
    steps = { { "right", 0.12, 0.38, 0, 0, lift = 0.05 }, { "left", 0.4, 0.66, 0, 0, lift = 0.05 } },
  })
  clips.stow = biped.keyed(stance, {
    length = DRAW * 0.8,
    parts = { reversed(keys, 0.8), { { 0.32, "OnPutWeaponInMountSlot" }, { 0.36, "OnReadyToSwapWeapons" } } },
  })
end

-- A low leap: both feet are off the ground while the body covers most of the distance.
local function dodge(stance, heading)
  local pose, way = stance.pose, V.yawed({ 0, 0, 1 }, heading)
  local distance = 2.6
  local function lean(degrees) return { degrees * way[3], 0, -degrees * way[1] } end
  local function body(time, travelled, height, degrees, bow)
    return {
      time, root = V.scale(way, distance * travelled), hips = V.add(pose.hips, { 0, height, 0 }),
      pelvis = V.add(pose.pelvis, lean(degrees)), chest = V.add(V.add(pose.chest, lean(degrees)), { bow, 0, 0 }),
    }
  end
  local lead = (way[1] > 0.5 or way[3] < -0.5) and "right" or "left"
  local x, z = distance * way[1], distance * way[3]
  return biped.keyed(stance, {
    length = 0.62,
    keys = { body(0, 0, 0, 0, 0), body(0.07, 0.06, -0.11, 16, 10), body(0.22, 0.5, 0.09, 12, 8),
             body(0.38, 0.92, -0.1, -10, 14), body(0.47, 1, -0.14, -3, 16) },
    steps = { { lead, 0.03, 0.39, x, z, lift = 0.24 }, { lead == "left" and "right" or "left", 0.07, 0.43, x, z, lift = 0.28 } },
  })
end

-- Recoils from a blow that comes from `heading`.
local function hit(stance, heading)
  local pose, away = stance.pose, V.yawed({ 0, 0, -1 }, heading)
  local tip = { away[3], away[1] * -0.9, -away[1] * 0.8 }
  local x, z = 0.34 * away[1], 0.34 * away[3]
  local lead = away[1] < -0.5 and "left" or "right"
  return biped.keyed(stance, {
    length = 0.52,
    keys = {
      { 0, "OnPlayHitSound", root = { 0, 0, 0 } },
      { 0.08, chest = V.add(pose.chest, tip, 38), pelvis = V.add(pose.pelvis, tip, 16), hips = V.add(pose.hips, away, 0.07),
        head = V.add(pose.head, tip, 12), jaw = 14 },
      { 0.16, chest = V.add(pose.chest, tip, 32), head = V.add(pose.head, tip, 36),
        right = V.add(pose.right, { 0.1, 0.14, 0.04 }), rightAim = V.yawed(V.pitched(pose.rightAim, -20), 30),
        left = V.add(pose.left, { -0.17, 0.1, -0.02 }) },
      { 0.33, root = { x, 0, z }, chest = V.add(pose.chest, { 11, 0, 0 }), hips = V.add(pose.hips, { 0, -0.07, 0 }),
        head = V.add(pose.head, { 9, 0, 0 }) },
    },
    steps = { { lead, 0.03, 0.19, x, z, lift = 0.05 }, { lead == "left" and "right" or "left", 0.19, 0.38, x, z, lift = 0.04 } },
  })
end

-- jump, fall and land. `hands` has the hands' pose while `rising` and `falling`.
function fighter.air(stance, hands)
  local pose = stance.pose
  local tucked = V.merge(hands.rising, {
    hips = { 0, 0, 0 }, pelvis = { 4, 8, 0 }, chest = { 10, -6, 0 },
    leftFoot = { -0.12, 0.36, 0.36 }, leftAnkle = { 20, 0, 0 }, rightFoot = { 0.13, 0.2, -0.3 }, rightAnkle = { 70, 8, 0 },
  })
  local reaching = V.merge(hands.falling, {
    hips = { 0, 0, 0 }, pelvis = { 2, 6, 0 }, chest = { 8, 0, 0 }, head = { 14, 0, 0 },
    leftFoot = { -0.15, 0.1, 0.28 }, leftAnkle = { 14, 0, 0 }, rightFoot = { 0.17, 0.1, -0.04 }, rightAnkle = { 34, 12, 0 },
  })
  local function landing(length, depth)
    return biped.keyed(stance, {
      length = length, from = V.merge(hands.falling, { hips = { 0, -0.06, 0 } }),
      keys = {
        { 0, "OnPlayLandingSound" },
        { 0.28 * length, hips = { 0, -depth, -0.2 * depth }, pelvis = V.add(pose.pelvis, { 60 * depth, 0, 0 }),
          chest = V.add(pose.chest, { 95 * depth, 0, 0 }), head = { 50 * depth, 0, 0 },
          right = V.add(pose.right, { 0.03, 0.06, 0.1 }), left = V.add(pose.left, { -0.03, 0.06, 0.1 }) },
      },
    })
  end
  return {
    jump = biped.keyed(stance, {
      length = 0.7, airborne = true, to = reaching,
      from = { hips = { 0, -0.14, 0 }, chest = V.add(pose.chest, { 12, 0, 0 }) },
      keys = {
        { 0, "OnJump", "OnPlayJumpSound" },
        { 0.1, hips = { 0, 0.02, 0 }, chest = { 2, 0, 0 }, rightFoot = { 0.13, 0, -0.12 }, rightAnkle = { 55, 8, 0 } },
        V.merge(tucked, { 0.3 }),
      },
    }),
    fall = biped.keyed(stance, {
      length = 1.6, airborne = true, from = reaching, to = reaching,
      keys = {
        { 0.5, leftFoot = { -0.17, 0.2, 0.02 }, rightFoot = { 0.17, 0.22, 0.26 }, chest = { 14, 6, 0 },
          right = V.add(reaching.right, { 0, 0.12, -0.04 }), left = V.add(reaching.left, { 0, 0.04, 0.04 }) },
        { 1.05, leftFoot = { -0.17, 0.26, 0.3 }, rightFoot = { 0.17, 0.14, -0.08 }, chest = { 12, -6, 0 },
          right = V.add(reaching.right, { 0, 0.04, 0.04 }), left = V.add(reaching.left, { 0, 0.12, -0.04 }) },
      },
    }),
    land = landing(0.36, 0.22),
    land_hard = landing(0.85, 0.48),
  }
end

local function halt(stance, foot)
  local pose = stance.pose
  return biped.keyed(stance, {
    length = 0.3, curves = stance.curves,
    from = { [foot .. "Foot"] = V.add(pose[foot .. "Foot"], { 0, 0.1, -0.1 }), chest = V.add(pose.chest, { 5, 0, 0 }) },
    keys = { { 0.14, { "OnFootOnGround", foot == "left" and 0 or 1 }, [foot .. "Foot"] = pose[foot .. "Foot"],
               hips = V.add(pose.hips, { 0, -0.035, 0 }) } },
  })
end

function fighter.clips(stance)
  local pose = stance.pose
  local clips = fighter.air(stance, {
    rising = { right = V.add(pose.right, { 0.02, 0.1, 0 }), left = V.add(pose.left, { -0.04, 0.06, -0.04 }) },
    falling = { right = V.add(pose.right, { 0.06, 0.14, 0 }), left = V.add(pose.left, { -0.1, 0.12, -0.04 }) },
  })
  clips.idle = biped.idle(stance, {
    length = 2, sway = 2, curves = stance.curves, keys = { { 1.5, "OnPlayCombatStanceSound" } },
  })
  add_gaits(clips, stance)
  add_drawing(clips, stance)
  for name, heading in pairs { forward = 0, right = 90, back = 180, left = -90 } do
    clips["dodge_" .. name] = dodge(stance, heading)
  end
  clips.hit_front, clips.hit_right, clips.hit_left = hit(stance, 0), hit(stance, 90), hit(stance, -90)
  clips.halt_left, clips.halt_right = halt(stance, "left"), halt(stance, "right")
  return clips
end

return fighter
