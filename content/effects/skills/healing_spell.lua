-- Green motes and crosses rise round the Mage, who glows softly.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Healing", {
  duration = 2.4,
  p.ring(p.life, { size = 2.6, life = 1.2, alphas = { 0, 0.8, 0 } }),
  p.flash(p.life, { offset = { 0, 1.1, 0 }, size = 2.4, life = 1.1, glow = 0.35, alphas = { 0, 0.7, 0 } }),
  p.motes(p.life, {
    rate = 60, duration = 1.1, volume = "Disc", radius = 0.8, offset = { 0, 0.1, 0 }, speed = { 1.2, 2.4 }, orbit = 50,
    life = { 1.2, 1.6 }, size = { 0.2, 0.32 }, glow = 0.35,
  }),
  p.crosses(p.life, {
    rate = 12, duration = 0.9, volume = "Disc", radius = 0.7, offset = { 0, 0.8, 0 }, speed = { 0.7, 1.2 }, size = { 0.26, 0.4 }, glow = 0.15,
  }),
})
