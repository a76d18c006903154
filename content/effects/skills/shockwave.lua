-- A wall of force leaves the Mage.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Shockwave", {
  duration = 1.2, sound = "boom",
  p.ring(p.arcane, { size = 11 }),
  p.level_ring(p.arcane, { size = 10, delay = 0.08, offset = { 0, 0.9, 0 } }),
  p.dust_wave(4.5),
  p.sparks(p.arcane, { burst = 36, volume = "Circle", radius = 0.5, offset = { 0, 0.9, 0 }, speed = { 0, 2 }, outward = { 12, 16 }, gravity = 0, size = 0.1, life = 0.5 }),
  p.flash(p.arcane, { offset = { 0, 1, 0 }, size = 3.5 }),
})
