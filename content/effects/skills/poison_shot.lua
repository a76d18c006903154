-- A cloud of venom.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Poison Shot Impact", {
  duration = 1.3,
  p.smoke(p.poison, { burst = 12, offset = { 0, 1.1, 0 }, spread = 180, speed = { 1.5, 3 }, drag = 3, size = { 0.6, 1 } }),
  p.sparks(p.poison, { burst = 14, offset = { 0, 1.1, 0 }, size = 0.1, stretch = 2, gravity = 10, life = { 0.4, 0.7 }, glow = 0 }),
})
