-- A weapon strikes a fighter.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Character Hit", {
  duration = 0.8, sound = "flesh",
  p.shards(p.blood, { burst = 7, spread = 180, speed = { 1.5, 4 }, size = { 0.05, 0.11 } }),
  p.impact(p.fire, 1),
})
