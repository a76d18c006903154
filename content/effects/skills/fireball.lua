-- A fireball bursts.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Fireball Impact", { duration = 1.3, p.explosion(p.fire, 1.2) })
