-- Frost spreads from the feet of the one who is struck.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Ice Shot Impact", {
  duration = 1.3, sound = "ice",
  p.ring(p.ice, { size = 6 }),
  p.spikes(p.ice, { burst = 14, volume = "Circle", radius = 1.1, size = { 0.2, 0.4 } }),
  p.shards(p.ice, { burst = 16, offset = { 0, 1.1, 0 }, spread = 180 }),
  p.flash(p.ice, { offset = { 0, 1.1, 0 }, size = 2.4 }),
})
