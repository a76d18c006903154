-- A bolt of frost magic bursts.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Frost Hit", { duration = 0.7, sound = "ice", p.magic_burst(p.ice) })
