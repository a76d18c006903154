-- Shafts of gold fall on the Mage.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Faith", {
  duration = 1.8,
  p.aura(p.holy),
  p.beams(p.holy, { burst = 5, radius = 0.35, size = { 0.7, 1.1 }, stretch = 8, life = { 1.1, 1.5 }, alphas = { 0, 0.3, 0.25, 0 } }),
  p.motes(p.holy, { rate = 30, duration = 0.7, volume = "Disc", radius = 1, offset = { 0, 3.2, 0 }, direction = { 0, -1, 0 }, speed = { 2, 3 } }),
})
