-- Hail whirls under a dark cloud. It must outlast the longest storm, which stops it.
local effects, p = require "lib/effects", require "lib/particles"

local RADIUS = 4.5

return effects.pooled("Storm", {
  duration = 12, sound = "wind",
  p.ring(p.ice, { rate = 1, size = 2 * RADIUS, life = 1.6, sizes = { 0.9, 1, 1 }, alphas = { 0, 0.8, 0 } }),
  p.smoke(p.water, { rate = 16, volume = "Circle", radius = 0.8 * RADIUS, offset = { 0, 0.3, 0 }, orbit = 130, size = { 0.9, 1.5 }, alphas = { 0, 0.5, 0 } }),
  p.spikes(p.ice, { rate = 8, radius = RADIUS, size = { 0.15, 0.3 } }),
  p.sparks(p.ice, {
    rate = 90, volume = "Disc", radius = RADIUS, offset = { 0, 4.6, 0 }, direction = { 0.15, -1, 0 }, spread = 4,
    speed = { 8, 10 }, drag = 0, gravity = 0, orbit = 90, life = 0.55, size = { 0.07, 0.12 }, glow = 0, sizes = { 1 },
  }),
  p.smoke(p.cloud, {
    burst = 14, rate = 14, volume = "Disc", radius = 0.85 * RADIUS, offset = { 0, 5, 0 }, speed = 0.1, orbit = 35,
    life = { 1.6, 2.2 }, size = { 1.8, 2.8 }, alphas = { 0, 0.85, 0.85, 0 },
  }),
})
