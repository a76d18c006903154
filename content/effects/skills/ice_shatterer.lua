-- A field of ice spikes runs forward.
local effects, p = require "lib/effects", require "lib/particles"

return effects.fissure("Ice Shatterer", {
  length = 8, width = 3.2, seconds = 0.45, sound = "ice", helper = IceShattererCollisionHelper {},
  p.smoke(p.water, { perMetre = 1.5, volume = "Disc", radius = 1.3, size = { 0.7, 1.1 }, groundMask = p.GROUND }),
  p.spikes(p.ice, { perMetre = 6, radius = 1.4, size = { 0.25, 0.6 } }),
  p.motes(p.ice, { perMetre = 2.5, radius = 1.2, speed = { 1.5, 3 } }),
})
