-- A diver's breath; plays until stopped.
local effects, p = require "lib/effects", require "lib/particles"

-- The mouth turns with the head, so the bubbles rise by buoyancy and not along an axis.
return effects.pooled("Water Bubbles", { p.bubbles(p.water, { rate = 7, radius = 0.05, spread = 180, speed = 0.2, gravity = -1.6 }) })
