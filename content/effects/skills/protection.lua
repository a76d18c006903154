-- A globe of violet light.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Protection", {
  duration = 1.5,
  p.aura(p.arcane),
  p.wave(p.arcane, { offset = { 0, 1, 0 }, size = 2.8, life = 1.4, sizes = { 0.2, 1, 0.95, 1, 0.95, 1.1 }, alphas = { 1, 1, 1, 0 } }),
})
