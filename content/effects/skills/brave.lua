-- Leaves of wind spiral up round the Ranger.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Brave", {
  duration = 1.7,
  p.aura(p.wind),
  p.shards(p.life, {
    rate = 45, duration = 0.7, volume = "Circle", radius = 0.85, spread = 0, speed = { 1.8, 2.8 }, gravity = 0, orbit = 420,
    life = { 0.8, 1 }, size = { 0.12, 0.18 },
  }),
})
