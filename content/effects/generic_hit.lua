-- A weapon strikes scenery.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Generic Hit", {
  duration = 0.8, sound = "knock",
  p.smoke(p.dust, { burst = 4, spread = 90, life = { 0.4, 0.7 }, size = { 0.2, 0.4 } }),
  p.shards(p.earth, { burst = 5, speed = { 1.5, 3.5 }, size = { 0.04, 0.09 } }),
})
