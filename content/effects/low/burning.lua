-- Follows a beast that is on fire.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Burning Beast", { duration = 5, p.flames(p.fire, { rate = 30, radius = 0.42, offset = { 0, 0.65, 0 } }) })
