-- A bolt of arcane magic bursts.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Arcane Hit", { duration = 0.7, sound = "magic", p.magic_burst(p.arcane) })
