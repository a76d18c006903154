-- A whirl of air round the one who is struck.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Spinner Hit", {
  duration = 0.7, sound = "flesh",
  p.impact(p.ice, 1.2),
  p.level_ring(p.ice, { size = 3, life = 0.4 }),
  p.motes(p.ice, { burst = 12, volume = "Circle", radius = 0.5, outward = 1.5, orbit = 600, speed = { 0, 1 }, life = { 0.4, 0.6 } }),
})
