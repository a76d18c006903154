local V = require "lib/motion/vector"
local stance = require("lib/motion/stances").dual

return bundle(V.merge(
  require("lib/motion/fighter").clips(stance),
  require "lib/motion/warrior"(stance),
  require("lib/motion/swing").clips(stance, {
    { id = "slash", length = 0.68, at = 0.25, tilt = 28, time = 0.18 },
    { id = "backhand", length = 0.68, at = 0.25, tilt = 28, time = 0.18, hand = "left" },
    { id = "overhead", length = 0.9, at = 0.36, tilt = 66, to = -30, hand = "both", sink = 0.15, step = 0.42 },
  }, true)
))
