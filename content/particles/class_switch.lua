-- Hides the moment in which the hero changes class.
local p = require "lib/particles"

return p.effect {
  p.ring(p.holy, { size = 3.4 }),
  p.flash(p.holy, { offset = { 0, 1, 0 }, size = 3, life = 0.35 }),
  p.beams(p.holy, { burst = 12, radius = 0.55, life = { 0.35, 0.6 }, attached = true }),
  p.motes(p.holy, { burst = 20, radius = 0.7, offset = { 0, 0.9, 0 }, orbit = 200 }),
}
