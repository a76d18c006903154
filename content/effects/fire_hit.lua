-- A bolt of fire magic bursts.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Fire Hit", { duration = 0.7, sound = "flames", p.magic_burst(p.fire) })
