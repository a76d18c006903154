-- A war cry: red light flares from the ground.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Courage", {
  duration = 1.5,
  p.aura(p.fire),
  p.flames(p.fire, { rate = 60, duration = 0.6, volume = "Circle", radius = 0.9, speed = { 2, 3.5 }, size = { 0.3, 0.5 } }),
})
