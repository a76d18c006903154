-- The flame of a torch or a lantern.
local p = require "lib/particles"

return p.effect {
  p.halo(p.fire, { rate = 6, life = 0.5, size = { 0.7, 0.9 }, offset = { 0, 0.12, 0 }, glow = 0.8, alphas = { 0, 0.25, 0 } }),
  p.flames(p.fire, { rate = 16, radius = 0.04, speed = { 0.35, 0.65 }, size = { 0.16, 0.26 } }),
}
