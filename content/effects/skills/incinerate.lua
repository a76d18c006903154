-- A column of flame on each thing that the shot passes through.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Incinerate Impact", {
  duration = 1.2, sound = "flames",
  p.flash(p.fire, { size = 2.4 }),
  p.flames(p.fire, { burst = 6, rate = 60, duration = 0.5, radius = 0.35, offset = { 0, -0.5, 0 }, speed = { 3, 5.5 }, size = { 0.45, 0.75 } }),
})
