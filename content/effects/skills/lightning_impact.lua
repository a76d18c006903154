-- The stroke that follows a bolt down.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Lightning Impact", {
  duration = 0.6, sound = "thunder",
  p.bolts(p.lightning, { burst = 1, rate = 16, duration = 0.25, size = { 1.1, 1.5 }, offset = { 0, -0.6, 0 } }),
  p.ring(p.lightning, { size = 3, life = 0.35 }),
  p.impact(p.lightning, 1.6),
})
