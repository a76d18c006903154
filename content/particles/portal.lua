-- Light rising from a way into another place.
local p = require "lib/particles"

return p.effect {
  p.beams(p.arcane, { rate = 7, radius = 0.9, life = { 1.2, 1.8 }, alphas = { 0, 0.6, 0.6, 0 } }),
  p.motes(p.arcane, { rate = 10, volume = "Disc", radius = 1, orbit = 70, life = { 1.2, 2 } }),
}
