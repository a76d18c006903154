-- A meteor breaks up on a fighter or in the air.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Meteor Burst", {
  duration = 0.9, sound = "heavy",
  p.shards(p.soot, { burst = 10, spread = 180, size = { 0.12, 0.25 } }),
  p.magic_burst(p.fire),
})
