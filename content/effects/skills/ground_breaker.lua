-- A rift of rock runs forward and throws down all that it reaches.
local effects, p = require "lib/effects", require "lib/particles"

return effects.fissure("Ground Breaker", {
  length = 8, width = 2.6, seconds = 0.6, sound = "rumble", helper = GroundBreakerCollisionHelper {},
  p.smoke(p.dust, { perMetre = 2.5, volume = "Disc", radius = 1.1, size = { 0.7, 1.2 }, groundMask = p.GROUND }),
  p.spikes(p.earth, { perMetre = 4.5, radius = 1.1, size = { 0.55, 1 }, stretch = 1.6 }),
  p.shards(p.earth, { perMetre = 3.5, speed = { 4, 7 }, size = { 0.12, 0.22 } }),
})
