local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"
local ranger = require "lib/motion/ranger"
local stance = require("lib/motion/stances").rifle

local AIMING = { AutoAimWeight = 1, AimIKWeight = 1 }
local SHOULDERED = ranger.rifle(0)

return bundle(V.merge(require("lib/motion/fighter").clips(stance), ranger.casts(stance), {
  raise = biped.keyed(stance, { length = 0.28, to = SHOULDERED, curves = AIMING }),
  hold = biped.idle(stance, { length = 2, from = SHOULDERED, sway = 0.3, curves = AIMING }),
  fire = biped.keyed(stance, {
    length = 0.6, from = SHOULDERED, to = SHOULDERED, curves = AIMING,
    keys = { { 0.02, "OnFireProjectile" }, V.merge(SHOULDERED, { 0.05 }), V.merge(ranger.rifle(1), { 0.1 }) },
  }),
}))
