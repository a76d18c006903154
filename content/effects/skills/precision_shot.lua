-- Sights close on the point of impact.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Precision Shot Impact", {
  duration = 0.7, sound = "heavy",
  p.wave(p.holy, { shape = "Hoop", size = 1.8, life = 0.45, sizes = { 1, 0.5, 0.35 } }),
  p.glint(p.holy, { size = 2.8, tilt = 0, life = 0.45 }),
  p.sparks(p.holy, { burst = 10 }),
})
