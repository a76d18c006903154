-- A fireball bursts wide: a ball of flame, fire thrown out over the ground and a column of smoke.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Fireball Impact", {
  duration = 1.8, sound = "boom",
  p.ring(p.fire, { size = 7, life = 0.6 }),
  p.flames(p.fire, {
    burst = 18, volume = "Circle", radius = 0.5, speed = { 0.5, 1.5 }, outward = { 5, 8 }, drag = 3,
    offset = { 0, 0.2, 0 }, groundMask = p.GROUND, life = { 0.5, 0.8 }, size = { 0.4, 0.7 },
  }),
  p.explosion(p.fire, 1.6),
  p.smoke(p.soot, { burst = 6, delay = 0.25, radius = 0.4, spread = 15, speed = { 1.5, 2.5 }, size = { 0.9, 1.4 }, life = { 1.1, 1.5 } }),
})
