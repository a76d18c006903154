-- Blood is drawn in towards the Warrior.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Life And Death", {
  duration = 1.5,
  p.ring(p.blood, { size = 6, life = 0.9, sizes = { 1, 0.7, 0.15 }, alphas = { 0, 1, 1, 0 } }),
  p.sparks(p.blood, {
    rate = 70, duration = 0.7, volume = "Circle", radius = 2.6, offset = { 0, 0.3, 0 }, spread = 0, speed = { 0.8, 2 },
    outward = -4, orbit = 90, drag = 0, gravity = 0, life = 0.6, size = 0.11, stretch = 4, glow = 0,
  }),
  p.flash(p.hellfire, { delay = 0.5, offset = { 0, 1.1, 0 }, size = 2.6, life = 0.8, glow = 0.2 }),
})
