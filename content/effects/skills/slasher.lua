-- Three crossing cuts.
local effects, p = require "lib/effects", require "lib/particles"

local function cut(x, y, delay)
  return p.sparks(p.wind, {
    burst = 1, delay = delay, direction = { x, y, 0.3 }, spread = 15, speed = 1.5, gravity = 0, life = 0.3, size = 0.14, stretch = 16,
  })
end

return effects.pooled("Slasher Hit", { duration = 0.6, sound = "flesh", p.impact(p.wind, 1.3), cut(1, 1, 0), cut(-1, 1, 0.04), cut(1, 0, 0.08) })
