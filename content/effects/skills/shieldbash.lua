-- A shield rings like a bell.
local effects, p = require "lib/effects", require "lib/particles"

local function wave(delay) return p.wave(p.holy, { delay = delay, size = 2.4, life = 0.35 }) end

return effects.pooled("Shieldbash Hit", {
  duration = 0.8, sound = "clang",
  wave(0), wave(0.1),
  p.impact(p.steel, 1.5),
  p.motes(p.holy, { burst = 8, spread = 180, speed = { 2, 3 }, drag = 2, life = 0.7, size = 0.3 }),
})
