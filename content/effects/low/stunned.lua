-- Stars circle a stunned beast's head.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Stunned Beast", { duration = 3, p.circling_stars { 0, 1.15, 0 } })
