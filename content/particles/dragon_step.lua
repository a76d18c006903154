-- The dust that a dragon's foot throws up as it comes down.
local p = require "lib/particles"

return p.effect {
  p.smoke(p.dust, {
    burst = 9, volume = "Circle", radius = 0.5, outward = { 1.5, 2.6 }, drag = 2.5, offset = { 0, 0.15, 0 },
    size = { 0.6, 1.1 }, life = { 0.8, 1.3 }, alphas = { 0.55, 0.35, 0 },
  }),
  p.ring(p.dust, { size = 2.6, life = 0.5, alphas = { 0.4, 0.2, 0 } }),
}
