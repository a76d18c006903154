local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"
local guards = require "lib/motion/guards"
local stance = require("lib/motion/stances").sword

return bundle(V.merge(
  require("lib/motion/fighter").clips(stance),
  require "lib/motion/warrior"(stance),
  require("lib/motion/swing").clips(stance, {
    { id = "slash", length = 0.76, at = 0.3, tilt = 32 },
    { id = "backhand", length = 0.76, at = 0.28, tilt = 148, sink = 0.14 },
    { id = "overhead", length = 0.95, at = 0.38, tilt = 80, to = -34, hold = 0.08, sink = 0.15, step = 0.42 },
  }, true),
  guards.clips("parry_", "OnParryingStart", 0.36),
  { guard = biped.idle(stance, { length = 2, from = guards.RAISED }) }
))
