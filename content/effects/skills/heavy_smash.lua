-- The ground shakes round the blade.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Heavy Smash", {
  duration = 1.2, sound = "boom",
  p.ring(p.holy, { size = 8 }),
  p.dust_wave(3.5),
  p.shards(p.earth, { burst = 18, speed = { 4, 8 }, size = { 0.12, 0.28 }, life = { 0.7, 1.1 } }),
  p.flash(p.holy, { size = 3, offset = { 0, 0.4, 0 } }),
})
