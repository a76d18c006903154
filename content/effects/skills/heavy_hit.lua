-- A blow with the whole body behind it.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Heavy Hit", { duration = 0.6, sound = "heavy", p.impact(p.holy, 1.8) })
