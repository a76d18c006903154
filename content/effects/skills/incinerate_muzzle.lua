-- A jet of fire along +Z.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Incinerate Muzzle", {
  duration = 0.8, sound = "shot",
  p.blast(p.fire, { burst = 60, direction = { 0, 0, 1 }, offset = { 0, 0, 0.7 }, spread = 2, speed = { 4, 60 }, size = { 0.45, 0.8 } }),
  p.tracer(p.fire, 0.25),
})
