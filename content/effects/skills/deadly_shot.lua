-- A dark star where the arrow strikes.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Deadly Shot Impact", {
  duration = 0.8, sound = "heavy",
  p.wave(p.hellfire, { size = 2.6, life = 0.4, glow = 0 }),
  p.impact(p.hellfire, 2),
})
