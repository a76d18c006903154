-- Rings of light bind a fighter.
local effects, p = require "lib/effects", require "lib/particles"

local function band(height)
  return p.level_ring(p.arcane, {
    shape = "Hoop", rate = 3, offset = { 0, height, 0 }, attached = true, life = 0.7, size = 1.05, tilt = 180, spin = 120,
    sizes = { 1.25, 1, 1, 1 }, alphas = { 0.3, 1, 1, 0 },
  })
end

return effects.pooled("Shackled", {
  duration = 3, sound = "clang",
  band(0.35), band(0.85), band(1.3),
  p.motes(p.arcane, { rate = 8, volume = "Circle", radius = 0.55, offset = { 0, 0.4, 0 }, orbit = 200 }),
})
