-- Rings round someone who wades; plays until stopped.
local effects, p = require "lib/effects", require "lib/particles"

return effects.pooled("Water Ripple", { p.ripples(1.8) })
