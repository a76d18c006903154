-- Follows a poisoned fighter.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Poisoned", {
  duration = 5,
  p.smoke(p.poison, { rate = 7, radius = 0.35, offset = { 0, 1.1, 0 }, speed = { 0.2, 0.5 }, alphas = { 0, 0.45, 0 } }),
  p.bubbles(p.poison, { rate = 12, radius = 0.4, offset = { 0, 1.3, 0 }, size = { 0.08, 0.18 } }),
})
