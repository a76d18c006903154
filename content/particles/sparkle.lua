-- Marks something worth picking up.
local p = require "lib/particles"

return p.effect { p.motes(p.holy, { rate = 3, radius = 0.3, offset = { 0, 0.25, 0 }, speed = { 0.15, 0.4 }, life = { 0.8, 1.3 } }) }
