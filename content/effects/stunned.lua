-- Stars circle a stunned fighter's head.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Stunned", {
  duration = 3,
  p.motes(p.holy, {
    burst = 3, rate = 6, volume = "Circle", radius = 0.35, offset = { 0, 1.95, 0 }, speed = 0, orbit = 280, attached = true,
    life = 1, size = { 0.22, 0.3 }, sizes = { 0.3, 1, 1, 1, 0.3 }, glow = 0,
  }),
})
