-- A war cry: flames leap from the ground and the shout rolls out from the Warrior's head.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Courage", {
  duration = 1.5,
  p.aura(p.fire),
  p.flames(p.fire, { rate = 60, duration = 0.6, volume = "Circle", radius = 0.9, speed = { 2, 3.5 }, size = { 0.3, 0.5 } }),
  p.wave(p.fire, { shape = "Hoop", rate = 7, duration = 0.45, offset = { 0, 1.7, 0 }, size = 2.2, life = 0.4, sizes = { 0.2, 1 } }),
})
