-- A sharp red star where the arrow strikes, and needles of light that fly from it.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Deadly Shot Impact", {
  duration = 0.9, sound = "heavy",
  p.flash(p.crimson, { size = 2.4, life = 0.25, glow = 0.25 }),
  p.sparks(p.crimson, { burst = 26, speed = { 10, 18 }, drag = 5, gravity = 0, life = { 0.2, 0.35 }, size = 0.07, stretch = 9, glow = 0.15 }),
  p.glint(p.crimson, { size = 3.4, tilt = 0, life = 0.3, glow = 0.15, sizes = { 0.3, 1, 0.1 } }),
  p.wave(p.crimson, { shape = "Hoop", size = 3.2, life = 0.35, sizes = { 0.2, 1 } }),
  p.shards(p.blood, { burst = 10, spread = 180, speed = { 3, 6 } }),
})
