-- The wake of a swimmer; plays until stopped.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Swim Ripple", {
  p.ripples(2.8),
  p.shards(p.water, { perMetre = 5, volume = "Disc", radius = 0.4, speed = { 1, 2 }, life = { 0.25, 0.4 }, size = { 0.04, 0.08 } }),
})
