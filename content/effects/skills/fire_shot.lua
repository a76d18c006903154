-- A burning arrow strikes with a small flare.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Fire Shot Impact", {
  duration = 0.7, sound = "flames",
  p.flash(p.fire, { size = 1.5, life = 0.18 }),
  p.glint(p.fire, { size = 1.1 }),
  p.flames(p.fire, { burst = 9, spread = 70, speed = { 1, 2.2 }, size = { 0.18, 0.3 }, life = { 0.25, 0.45 } }),
  p.sparks(p.fire, { burst = 10, speed = { 3, 6 }, size = 0.04 }),
})
