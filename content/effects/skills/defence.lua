-- Plates of steel light close round the Warrior.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Defence", {
  duration = 1.5,
  p.aura(p.steel),
  p.shards(p.steel, {
    burst = 14, volume = "Circle", radius = 0.95, offset = { 0, 0.6, 0 }, spread = 0, speed = { 0.2, 0.8 }, gravity = 0,
    orbit = 220, life = { 1.1, 1.4 }, size = 0.34, tilt = 0, spin = 0, sizes = { 0, 1, 1, 1, 1, 0 },
  }),
})
