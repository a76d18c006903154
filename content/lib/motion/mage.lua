-- The Mage's attack and skills. The right hand holds the staff, or without one is the casting hand.
local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"
local casts = require "lib/motion/casts"
local stances = require "lib/motion/stances"

local mage = {}

local UP = { 0, 1, 0.05 }
local both = casts.both

-- A gesture from two poses. Their `rightAim` is the staff's, so an empty hand ignores it.
local function gesture(spec)
  return function(stance)
    local hand = stance ~= stances.staff and { rightAim = { 0, 0, 0 } } or nil
    return casts.burst(stance, V.merge(spec, { gather = V.merge(spec.gather, hand), burst = V.merge(spec.burst, hand) }))
  end
end

local DRAWN_BACK = {
  hips = { 0, -0.07, -0.07 }, pelvis = { 0, 32, 0 }, chest = { -2, 46, 0 },
  right = { 0.36, 0, -0.12 }, rightAim = { 0.05, 0.95, -0.25 }, left = { -0.1, -0.1, 0.52 },
}
local THRUST = {
  hips = { 0, -0.11, 0.08 }, pelvis = { 6, 6, 0 }, chest = { 13, -22, 0 },
  right = { 0.2, -0.06, 0.7 }, rightAim = { -0.05, 0.45, 0.9 }, left = { -0.32, -0.36, -0.02 },
}
local CURLED = V.merge(both { right = { 0.12, -0.2, 0.26 } }, {
  hips = { 0, -0.17, 0 }, chest = { 20, 4, 0 }, head = { 24, 0, 0 }, rightAim = UP,
})
local REACHING_UP = V.merge(both { right = { 0.4, 0.62, 0.14 } }, {
  hips = { 0, -0.035, 0 }, chest = { -12, 4, 0 }, head = { -30, 0, 0 }, rightAim = { 0.1, 1, 0 },
})
local ONE_HAND_UP = {
  hips = { 0, -0.035, 0 }, chest = { -8, -4, 7 }, head = { -26, 0, 0 },
  right = { 0.25, 0.67, 0.14 }, rightAim = { -0.1, 1, -0.1 }, left = { -0.36, -0.42, 0.1 },
}
local SPREAD = V.merge(both { right = { 0.78, -0.04, 0.14 } }, {
  hips = { 0, -0.05, 0 }, chest = { -8, 4, 0 }, head = { -12, 0, 0 }, rightAim = UP,
})
local SLAMMED = {
  hips = { 0, -0.36, -0.02 }, pelvis = { 20, 20, 0 }, chest = { 34, 0, 0 }, head = { 14, 0, 0 },
  right = { 0.16, -0.34, 0.44 }, rightAim = { 0, 1, -0.1 }, left = { -0.52, -0.2, -0.1 },
}
local PUSHING = V.merge(THRUST, both { right = { 0.11, -0.06, 0.64 } }, { chest = { 15, 2, 0 } })
local AIMED = { AimIKWeight = 1 }

local gestures = {
  fire_ball = gesture { at = 0.45, gather = V.merge(DRAWN_BACK, { left = { 0.1, -0.14, 0.2 } }), burst = PUSHING, curves = AIMED },
  burn_down = gesture { at = 0.55, gather = ONE_HAND_UP, burst = THRUST, curves = AIMED },
  protection = gesture { at = 0.5, gather = CURLED, burst = SPREAD },
  faith = gesture { at = 0.55, hold = 0.35, gather = CURLED, burst = ONE_HAND_UP },
  life = gesture { at = 0.6, hold = 0.35, gather = SPREAD, burst = V.merge(CURLED, { hips = { 0, -0.07, 0 }, chest = { 6, 4, 0 } }) },
  sky_on_fire = gesture { at = 0.65, hold = 0.5, gather = V.merge(SLAMMED, { hips = { 0, -0.22, 0 } }), burst = REACHING_UP },
  deep_burn = gesture { at = 0.5, hold = 0.35, gather = CURLED, burst = PUSHING },
  storm = gesture { at = 0.65, hold = 0.5, gather = SPREAD, burst = REACHING_UP },
  shock_wave = gesture { at = 0.48, gather = CURLED, burst = V.merge(SPREAD, { hips = { 0, -0.26, 0 }, chest = { 10, 4, 0 }, jaw = 14 }) },
  ice_fissure = gesture { at = 0.58, hold = 0.35, gather = ONE_HAND_UP, burst = SLAMMED },
  lightning_strike = gesture { at = 0.55, gather = REACHING_UP, burst = V.merge(THRUST, { right = { 0.16, -0.26, 0.58 } }) },
}

function mage.casts(stance) return casts.clips(require("lib/skill_casts").mage, gestures, stance) end

-- A quick bolt. `before` and `after` are events around it.
function mage.attack(stance, before, after)
  local hand = stance ~= stances.staff and { rightAim = stance.pose.rightAim } or nil
  return biped.keyed(stance, {
    length = 0.7, curves = { AutoAimWeight = 1, AimIKWeight = 1 },
    keys = {
      { 0, before }, V.merge(DRAWN_BACK, hand, { 0.15 }), V.merge(THRUST, hand, { 0.28, "OnFireProjectile" }),
      V.merge(THRUST, hand, { 0.38 }), { 0.52, after },
    },
  })
end

return mage
