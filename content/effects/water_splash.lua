-- A body falls into water.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Water Splash", {
  duration = 1.4, sound = "splash",
  p.level_ring(p.water, { offset = { 0, 0.05, 0 }, life = 1.2, size = 4.5, glow = 0 }),
  p.blast(p.water, { burst = 12, spread = 35, radius = 0.35, speed = { 2, 4.5 }, gravity = 9, drag = 0.5, size = { 0.25, 0.5 } }),
  p.sparks(p.water, { burst = 26, spread = 40, radius = 0.3, speed = { 3, 6 }, gravity = 11, drag = 0, life = { 0.6, 0.9 }, stretch = 3 }),
})
