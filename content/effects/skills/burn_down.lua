-- Crimson fire bursts and rains down.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Burn Down Impact", {
  duration = 1.3, sound = "boom",
  p.explosion(p.hellfire, 1),
  p.flames(p.hellfire, { burst = 16, spread = 60, speed = { 4, 6.5 }, gravity = 12, life = { 0.8, 1.1 } }),
})
