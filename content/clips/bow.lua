local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"
local ranger = require "lib/motion/ranger"
local stance = require("lib/motion/stances").bow

local AIMING = { AutoAimWeight = 1, AimIKWeight = 1 }

return bundle(V.merge(require("lib/motion/fighter").clips(stance), ranger.casts(stance), {
  nock = biped.keyed(stance, {
    length = ranger.NOCKED, keys = ranger.nocking "OnInstantiateProjectile", to = false, curves = AIMING,
  }),
  pull = biped.keyed(stance, {
    length = 0.26, from = ranger.bow(0), to = ranger.bow(1), keys = { { 0, "OnDrawBowStringBegin" } }, curves = AIMING,
  }),
  hold = biped.idle(stance, { length = 2, from = ranger.bow(1), sway = 0.3, curves = AIMING }),
  release = biped.keyed(stance, {
    length = 0.26, from = ranger.bow(1), to = ranger.bow(1.28), curves = AIMING,
    keys = { { 0.02, "OnDrawBowStringEnd", "OnFireProjectile" }, V.merge(ranger.bow(1.25), { 0.08 }) },
  }),
}))
