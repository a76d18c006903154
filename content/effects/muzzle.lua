-- A rifle goes off along +Z.
local effects, p = require "lib/effects", require "lib/particles"

local ahead = { 0, 0, 1 }

return effects.pooled("Muzzle", {
  duration = 1.1, sound = "shot",
  p.smoke(p.steel, { burst = 5, direction = ahead, offset = { 0, 0, 0.6 }, speed = { 1, 3 }, drag = 3, gravity = -1, size = { 0.2, 0.4 } }),
  p.flash(p.fire, { offset = { 0, 0, 0.7 }, size = 0.9, life = 0.12 }),
  p.sparks(p.fire, { burst = 7, direction = ahead, offset = { 0, 0, 0.6 }, spread = 16, speed = { 6, 13 }, life = { 0.1, 0.2 } }),
  p.tracer(p.holy, 0.09),
})
