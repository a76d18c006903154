-- A war banner bursts over the Ranger: streamers of wind fly up and flutter down under a golden crest.
local effects, p = require "lib/effects", require "lib/particles"

local function streamers(element, count)
  return p.shards(element, {
    burst = count, facing = "Motion", volume = "Circle", radius = 0.35, offset = { 0, 1.3, 0 }, spread = 35, speed = { 5, 7 },
    drag = 1.5, gravity = 6, life = { 0.9, 1.2 }, size = { 0.14, 0.2 }, stretch = 3.5, tilt = 0, spin = 0, sizes = { 1, 1, 1, 0 },
  })
end

return effects.pooled("Brave", {
  duration = 1.6,
  p.aura(p.wind),
  streamers(p.wind, 14), streamers(p.holy, 8),
  p.wave(p.holy, { shape = "Hoop", offset = { 0, 1.3, 0 }, size = 2.4, life = 0.4, sizes = { 0.2, 1 } }),
  p.glint(p.holy, { delay = 0.15, offset = { 0, 2.5, 0 }, size = 1.8, tilt = 0, life = 0.6, sizes = { 0.3, 1, 1, 0 } }),
})
