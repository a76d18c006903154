-- A person with no weapon in hand: standing, travelling, and being laid low.
local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"
local both = require("lib/motion/casts").both
local fighter = require "lib/motion/fighter"
local stance = require("lib/motion/stances").relaxed

local NONE = { 0, 0, 0 }

local clips = fighter.air(stance, {
  rising = { right = { 0.22, -0.12, 0.36 }, left = { -0.36, -0.36, -0.2 } },
  falling = both { right = { 0.56, -0.2, 0.12 } },
})

clips.idle = biped.idle(stance, { length = 3.6 })

clips.idle_look = biped.keyed(stance, { length = 4, keys = {
  { 0.7, head = { -3, 48, 0 }, chest = { 0, 12, 0 }, hips = { 0.03, -0.016, 0 }, pelvis = { 0, 4, 3 },
    right = { 0.29, -0.6, -0.01 }, left = { -0.26, -0.6, 0.1 } },
  { 1.5, head = { -5, 54, 0 }, chest = { 0, 14, 0 } },
  { 2.3, head = { 1, -44, 0 }, chest = { 1, -11, 0 }, hips = { -0.03, -0.016, 0 }, pelvis = { 0, -4, -3 },
    right = { 0.26, -0.6, 0.1 }, left = { -0.29, -0.6, -0.01 } },
  { 3.2, head = { -2, -50, 0 }, chest = { 1, -13, 0 } },
} })

clips.idle_stretch = biped.keyed(stance, { length = 4, keys = {
  V.merge(both { right = { 0.3, -0.08, 0.26 } }, { 0.6, chest = { 5, 0, 0 }, head = { 8, 0, 0 } }),
  V.merge(both { right = { 0.24, 0.68, -0.04 } }, { 1.3, "OnPlayIdleSound", chest = { -11, 0, 0 }, head = { -22, 0, 0 },
                                                    jaw = 14, hips = { 0, -0.008, 0.04 } }),
  { 2, right = { 0.12, 0.7, -0.06 }, left = { -0.38, 0.63, -0.06 }, chest = { -12, 0, 7 }, head = { -18, 0, 8 } },
  V.merge(both { right = { 0.78, -0.06, -0.04 } }, { 2.8, chest = { -3, 0, 0 }, head = NONE, jaw = 0 }),
  V.merge(both { right = { 0.3, -0.6, 0.04 } }, { 3.5, chest = { 4, 0, 0 }, head = { 5, 0, 0 } }),
} })

local WALKING_ARM, RUNNING_ARM = { 0.015, 0.025, 0.19 }, { 0.06, 0.09, 0.25 }
clips.walk = biped.gait(stance, biped.WALK, {
  speed = 1.6, carry = both { right = { 0.27, -0.59, 0.05 } }, arms = { right = WALKING_ARM, left = WALKING_ARM },
})
clips.run = biped.gait(stance, biped.RUN, {
  speed = 5, carry = both { right = { 0.23, -0.36, 0.07 } }, arms = { right = RUNNING_ARM, left = RUNNING_ARM },
})

clips.stunned = biped.cycle(stance, { length = 1.7, pose = function(phase)
  local across, along = V.wave(phase, 0), V.wave(phase, 0.25)
  local late_across, late_along = V.wave(phase, 0.1), V.wave(phase, 0.35)
  return {
    hips = { 0.05 * across, -0.09, 0.03 * along }, chest = { 14 + 7 * along, 5 * across, -8 * across },
    head = { 20 + 12 * late_along, 12 * late_across, -18 * late_across }, jaw = 8,
    right = { 0.25 + 0.04 * late_across, -0.6, 0.06 }, left = { -0.25 + 0.04 * late_across, -0.6, 0.06 },
  }
end })

local FLAT_ON_BACK = {
  hips = { 0, -0.85, -0.55 }, pelvis = { -88, 0, 0 }, chest = { -89, 0, 0 }, head = { -84, -12, 14 },
  right = { 0.62, -0.06, 0.26 }, rightAim = { 0.8, 0.05, 0.2 }, rightElbow = { 0.4, -0.1, -0.6 },
  left = { -0.7, -0.06, -0.08 }, leftAim = { -0.2, 0.1, -0.3 }, leftElbow = { 0, -0.1, 0.8 },
  rightFoot = { 0.29, 0.16, 0.41 }, rightAnkle = { -62, 28, 0 }, leftFoot = { -0.2, 0.05, 0.36 }, leftAnkle = { -12, -14, 0 },
}

-- The legs give way, the seat lands at `impact`, and the back and head follow.
local function toppling(impact)
  return {
    V.merge(both { right = { 0.36, -0.1, 0.42 } }, {
      0.62 * impact, hips = { 0, -0.4, -0.3 }, pelvis = { -22, 0, 0 }, chest = { -16, -8, 0 }, head = { 8, 0, 0 },
      rightFoot = stance.pose.rightFoot, leftFoot = stance.pose.leftFoot, rightAnkle = { 0, 8, 0 } }),
    { impact, hips = { 0, -0.84, -0.52 }, pelvis = { -55, 0, 0 }, chest = { -48, -4, 0 }, head = { -12, 0, 0 } },
    { impact + 0.13, pelvis = { -92, 0, 0 }, chest = { -90, 0, 0 }, head = { -66, 0, 0 }, hips = { 0, -0.82, -0.55 },
      rightFoot = { 0.22, 0.42, 0.28 }, leftFoot = { -0.18, 0.2, 0.22 }, right = { 0.58, 0.26, 0.2 }, left = { -0.6, 0.3, 0.05 } },
    V.merge(FLAT_ON_BACK, { impact + 0.32, head = { -88, 0, 0 } }),
  }
end

clips.die = biped.keyed(stance, { length = 1.6, airborne = true, to = FLAT_ON_BACK, parts = { {
  { 0, "OnPlayDieSound" },
  { 0.12, chest = { -20, 10, 0 }, head = { -28, 0, 0 }, jaw = 18, hips = { 0, -0.05, 0.03 },
    right = { 0.46, -0.3, 0.1 }, left = { -0.44, -0.26, 0.16 } },
  { 0.28, chest = { -8, 2, 4 }, hips = { 0, -0.14, -0.06 } },
}, toppling(0.74) } })

clips.knock_down = biped.keyed(stance, { length = 0.9, airborne = true, to = FLAT_ON_BACK, parts = {
  { { 0, "OnPlayHitSound" }, { 0.08, chest = { -24, 0, 0 }, head = { 12, 0, 0 } } }, toppling(0.34),
} })

local function rising(length, event)
  local tucked = { rightFoot = stance.pose.rightFoot, leftFoot = stance.pose.leftFoot, rightAnkle = stance.pose.rightAnkle,
                   leftAnkle = stance.pose.leftAnkle, rightElbow = NONE, leftElbow = NONE, rightAim = NONE, leftAim = NONE }
  return biped.keyed(stance, { length = length, airborne = true, from = FLAT_ON_BACK, keys = {
    V.merge(tucked, { 0.3 * length, hips = { 0, -0.84, -0.5 }, pelvis = { -35, 0, 0 }, chest = { 2, -14, 0 }, head = { 14, 0, 0 },
                      right = { 0.26, -0.14, 0.44 }, left = { -0.34, -0.54, -0.16 } }),
    { 0.58 * length, hips = { 0, -0.56, -0.2 }, pelvis = { 26, 0, 0 }, chest = { 52, 0, 0 }, head = { 22, 0, 0 },
      right = { 0.26, -0.36, 0.3 }, left = { -0.32, -0.55, 0 } },
    { 0.82 * length, event, hips = { 0, -0.14, -0.05 }, pelvis = { 12, 0, 0 }, chest = { 20, 0, 0 } },
  } })
end
clips.get_up, clips.resurrect = rising(1.1), rising(1.8, "OnResurected")

-- One who fell in a fight lies still until it is long over, and stirs before it gets up.
clips.come_round = biped.keyed(stance, { length = 3.7, airborne = true, from = FLAT_ON_BACK, to = FLAT_ON_BACK, keys = {
  V.merge(FLAT_ON_BACK, { 2.8 }),
  V.merge(FLAT_ON_BACK, { 3.3, head = { -70, 10, 6 }, chest = { -85, 0, 2 }, right = { 0.56, 0.02, 0.3 } }),
} })

return bundle(clips)
