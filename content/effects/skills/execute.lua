-- The finishing blow.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Execute Hit", {
  duration = 0.9, sound = "heavy",
  p.shards(p.blood, { burst = 22, spread = 180, speed = { 3, 7 } }),
  p.impact(p.blood, 2.2),
  p.sparks(p.blood, { burst = 1, direction = { 0, 0, 1 }, spread = 0, speed = 0.1, gravity = 40, life = 0.3, size = 0.3, stretch = 11 }),
})
