-- The water's surface is 1.35 m above the root.
local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"
local both = require("lib/motion/casts").both
local stance = require("lib/motion/stances").relaxed

local NONE = { 0, 0, 0 }

-- The body stretched out with its hips at height `height`, pitched forward from upright. `hands` are given as if it
-- stood, and `kick` parts the feet.
local function stretched(pitch, height, hands, kick)
  local hips = { 0, height, -0.25 * V.sin(pitch) }
  local pose = { hips = V.add(hips, { 0, -0.98, 0 }), pelvis = { pitch, 0, 0 }, chest = { pitch - 8, 0, 0 },
                 head = { 0.55 * pitch - 22, 0, 0 } }
  for side, x in pairs { right = 1, left = -1 } do
    pose[side .. "Foot"] = V.add(hips, V.pitched({ 0.12 * x, -1.04 + 0.04 * math.abs(kick), 0.17 * kick * x - 0.04 }, pitch))
    pose[side .. "Ankle"] = { pitch + 55 - 16 * kick * x, 0, 0 }
    pose[side] = V.pitched(hands[side], pitch - 8)
    pose[side .. "Elbow"] = V.pitched({ 0.6 * x, 0, -0.25 }, pitch)
  end
  return pose
end

-- A breast stroke as if standing: the hands shoot up past the head, sweep out and round, and gather at the chest.
local STROKE = { { 0.1, 0.58, 0.14 }, { 0.2, 0.58, 0.12 }, { 0.5, 0.42, 0.14 }, { 0.56, 0.08, 0.24 }, { 0.24, -0.06, 0.26 },
                 { 0.08, 0.24, 0.22 } }

local function stroking(pitch, height, spec)
  return biped.cycle(stance, V.merge(spec, { airborne = true, samples = 2 * #STROKE, pose = function(phase)
    local at = phase * #STROKE
    local index = math.floor(at + 1e-6)
    local hand = V.mix(STROKE[index + 1], STROKE[(index + 1) % #STROKE + 1], at - index)
    local lift = V.wave(phase, 0.6)
    return stretched(pitch - 4 * lift, height + 0.015 * lift, both { right = hand }, V.wave(2 * phase, 0))
  end }))
end

local TREADING = { hips = { 0, -0.05, -0.06 }, pelvis = { 12, 0, 0 }, chest = { 12, 0, 0 }, head = { -6, 0, 0 } }

local function treading(phase)
  local scull = V.wave(phase, 0)
  local pose = V.merge(TREADING, both {
    right = { 0.42 + 0.17 * scull, -0.2 + 0.03 * V.wave(phase, 0.25), 0.3 - 0.1 * scull }, rightElbow = { 0.7, 0, -0.4 },
  })
  pose.hips = V.add(pose.hips, { 0, 0.025 * V.wave(phase, 0.1), 0 })
  for side, x in pairs { right = 1, left = -1 } do
    pose[side .. "Foot"] = { 0.2 * x, 0.16 + 0.14 * x * V.wave(phase, 0), 0.16 * x * V.wave(phase, 0.25) - 0.08 }
    pose[side .. "Ankle"] = { 45, 10 * x, 0 }
  end
  return pose
end

-- The hands are laid on the edge and stay there while the root rises past them.
local EDGE = { 0, 1.72, 0.38 }
local function climb()
  local on_edge = function(side, x)
    return { name = "onEdge", limb = side .. "Arm", effector = side .. "Hand", planted = true,
             position = V.add(EDGE, { 0.27 * x, 0.03, 0 }), pole = { 0.5 * x, 0, -0.7 } }
  end
  local top = function(x, z) return { x, EDGE[2], EDGE[3] + z } end
  local standing = stance.pose
  local arrival = { 0, EDGE[2], EDGE[3] + 0.35 }
  return biped.keyed(V.merge(stance, { goals = { on_edge("Right", 1), on_edge("Left", -1) } }), {
    length = 1.75, planted = true, airborne = true, from = treading(0),
    to = { leftFoot = V.add(arrival, standing.leftFoot), rightFoot = V.add(arrival, standing.rightFoot) },
    keys = {
      { 0, "OnBeginClimbPlatformFromWater", onEdge = 0 },
      { 0.24, onEdge = 1, head = { -18, 0, 0 } },
      { 0.32, "OnAlignPlayerWithPlatformAnchor" },
      { 0.4, root = NONE, hips = { 0, -0.1, 0 }, chest = { 6, 0, 0 }, leftFoot = { -0.14, 0.2, 0.1 }, rightFoot = { 0.14, 0.1, 0 } },
      { 0.78, "OnClimbedOutOfWater", root = { 0, 0.78, 0.1 }, hips = NONE, pelvis = { 22, 0, 0 }, chest = { 42, 0, 0 },
        head = { 8, 0, 0 }, leftFoot = { -0.14, 0.85, 0.1 }, rightFoot = { 0.22, 1.1, 0.15 } },
      { 0.94, rightFoot = { 0.3, 1.78, 0.3 } },
      { 1.06, root = { 0, 1.3, 0.3 }, hips = { 0, -0.2, -0.1 }, pelvis = { 50, 0, 0 }, chest = { 72, 0, 0 }, head = { 30, 0, 0 },
        rightFoot = top(0.14, 0.3), rightAnkle = standing.rightAnkle, leftFoot = { -0.14, 1.3, 0.12 }, onEdge = 1 },
      V.merge(both { right = { 0.3, -0.52, 0.1 }, rightElbow = NONE }, {
        1.32, root = { 0, EDGE[2], 0.6 }, hips = { 0, -0.36, -0.05 }, pelvis = { 26, 0, 0 }, chest = { 40, 0, 0 },
        leftFoot = { -0.14, 1.86, 0.42 }, rightFoot = top(0.14, 0.3), onEdge = 0 }),
      { 1.5, root = arrival, leftFoot = V.add(arrival, standing.leftFoot), leftAnkle = standing.leftAnkle },
      { 1.62, "OnEndClimbPlatformFromWater" },
    },
  })
end

local function jump_dive()
  local ahead = both { right = { 0.08, 0.6, 0.06 } }
  local function flying(time, root, pitch, height, ...)
    return V.merge(stretched(pitch, height, ahead, 0), { time, ... }, { root = root, head = { pitch - 15, 0, 0 } })
  end
  return biped.keyed(stance, { length = 1.6, airborne = true, to = treading(0), keys = {
    { 0, "OnJumpDive", "OnDivingStart", root = NONE },
    V.merge(both { right = { 0.3, -0.42, -0.36 } }, {
      0.16, "OnPlayJumpSound", root = { 0, 0, 0.15 }, hips = { 0, -0.28, 0 }, pelvis = { 26, 0, 0 }, chest = { 44, 0, 0 },
      leftFoot = stance.pose.leftFoot, rightFoot = stance.pose.rightFoot }),
    { 0.24, right = { 0.25, -0.35, 0.45 }, left = { -0.25, -0.35, 0.45 } },
    flying(0.34, { 0, 0.35, 0.9 }, 48, 0.95),
    flying(0.56, { 0, 0.45, 1.9 }, 98, 0.95),
    flying(0.9, { 0, -1.5, 2.95 }, 148, 0.95),
    flying(1.15, { 0, -2.6, 3.35 }, 110, 0.7),
    { 1.4, "OnDivingEnd", root = { 0, -2.6, 3.5 } },
  } })
end

return bundle {
  tread = biped.cycle(stance, { length = 1.5, airborne = true, pose = treading }),
  stroke = stroking(72, 1.14, { length = 1.15, velocity = { 0, 0, 2.2 }, curves = { Swim_IKWeight = 1 } }),
  dive = stroking(140, 1.05, { length = 1.1, velocity = { 0, -1.5, 0 } }),
  rise = stroking(12, 0.95, { length = 1.1 }),
  climb = climb(),
  jump_dive = jump_dive(),
}
