-- Follows a poisoned fighter.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Poisoned", {
  duration = 5,
  p.smoke(p.poison, { rate = 10, radius = 0.45, offset = { 0, 1.1, 0 }, speed = { 0.2, 0.5 }, size = { 0.5, 0.8 }, alphas = { 0.2, 0.7, 0.5, 0 } }),
  p.bubbles(p.poison, { rate = 12, radius = 0.4, offset = { 0, 1.3, 0 }, size = { 0.12, 0.24 } }),
})
