-- A charge of black powder.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Blast Impact", {
  duration = 1.4, sound = "boom",
  p.level_ring(p.dust, { size = 8 }),
  p.smoke(p.soot, { burst = 16, spread = 180, speed = { 4, 8 }, drag = 3.5, size = { 0.9, 1.5 }, alphas = { 0.9, 0.7, 0 } }),
  p.shards(p.soot, { burst = 14, spread = 180, speed = { 6, 10 } }),
  p.explosion(p.holy, 1),
})
