-- A fireball bursts.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Fireball Impact", { duration = 1.3, sound = "boom", p.explosion(p.fire, 1.2) })
