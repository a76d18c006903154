-- A fire of logs, with smoke and embers.
local p = require "lib/particles"

return p.effect {
  p.smoke(p.soot, { rate = 3, offset = { 0, 0.8, 0 }, drag = 0, spread = 12, life = { 2, 3 }, size = { 0.5, 0.9 }, alphas = { 0, 0.3, 0.15, 0 } }),
  p.halo(p.fire, { rate = 5, life = 0.6, size = { 1.8, 2.2 }, offset = { 0, 0.35, 0 }, glow = 0.8, alphas = { 0, 0.22, 0 } }),
  p.flames(p.fire, { rate = 26, volume = "Disc", radius = 0.24, offset = { 0, 0.2, 0 }, size = { 0.32, 0.58 }, life = { 0.45, 0.75 } }),
  p.sparks(p.fire, { rate = 4, radius = 0.2, offset = { 0, 0.4, 0 }, spread = 25, speed = { 1, 2 }, drag = 0.5, gravity = 0, life = { 0.8, 1.5 }, size = 0.03, stretch = 2 }),
}
