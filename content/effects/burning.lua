-- Follows a fighter who is on fire.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Burning", { duration = 5, p.ablaze(p.fire) })
