-- Stars circle a stunned fighter's head.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Stunned", { duration = 3, p.circling_stars { 0, 1.95, 0 } })
