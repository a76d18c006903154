-- Green crosses rise round the Mage.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Healing", {
  duration = 1.9,
  p.aura(p.life),
  p.crosses(p.life, { burst = 5, rate = 26, duration = 0.6, volume = "Disc", radius = 0.9, offset = { 0, 0.6, 0 } }),
})
