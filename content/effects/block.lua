-- Steel rings on a shield or a parrying blade.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Block", {
  duration = 0.5, sound = "clang",
  p.impact(p.steel, 1.2),
  p.wave(p.steel, { size = 1.1, life = 0.22 }),
})
