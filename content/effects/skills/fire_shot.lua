-- A burning arrow scatters its flames.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Fire Shot Impact", {
  duration = 0.9, sound = "flames",
  p.flames(p.fire, { burst = 20, spread = 180, speed = { 2, 4 }, drag = 3, gravity = -5, size = { 0.35, 0.6 } }),
  p.impact(p.fire, 1.7),
})
