-- A cloud of venom that hangs round the one who is struck, bubbling and dripping.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Poison Shot Impact", {
  duration = 3.2,
  p.blast(p.venom, { burst = 8, offset = { 0, 1.1, 0 }, speed = { 1.5, 3 }, gravity = 0, size = { 0.3, 0.5 }, glow = 0 }),
  p.smoke(p.venom, {
    burst = 8, rate = 6, duration = 1.6, radius = 0.7, offset = { 0, 1, 0 }, spread = 180, speed = { 0.1, 0.4 }, drag = 1,
    life = { 1.4, 2 }, size = { 0.9, 1.4 }, spin = 20, glow = 0.1, alphas = { 0, 0.85, 0.75, 0 },
  }),
  p.bubbles(p.venom, { rate = 10, duration = 2, volume = "Disc", radius = 0.6, offset = { 0, 0.6, 0 }, size = { 0.08, 0.16 } }),
  p.sparks(p.poison, { rate = 8, duration = 1.8, radius = 0.5, offset = { 0, 1, 0 }, speed = 0, gravity = 8, life = 0.5, size = 0.07, stretch = 2.5, glow = 0 }),
})
