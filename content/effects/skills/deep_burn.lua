-- Follows a fighter who burns from within, with a blue flame.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Deep Burn", {
  duration = 5, sound = "flames",
  p.ring(p.spirit, { size = 3 }),
  p.flash(p.spirit, { offset = { 0, 1.1, 0 }, size = 2.8, life = 0.4 }),
  p.ablaze(p.spirit),
})
