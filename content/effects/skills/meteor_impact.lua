-- A meteor strikes the ground.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Meteor Impact", {
  duration = 1.2, sound = "boom",
  p.ring(p.fire, { size = 3.5 }),
  p.shards(p.soot, { burst = 6, speed = { 4, 7 }, size = { 0.12, 0.22 } }),
  p.explosion(p.fire, 0.8),
})
