local V = require "lib/motion/vector"
local stance = require("lib/motion/stances").great

return bundle(V.merge(
  require("lib/motion/fighter").clips(stance),
  require "lib/motion/warrior"(stance),
  require("lib/motion/swing").clips(stance, {
    { id = "slash", length = 1, at = 0.4, tilt = 28, from = 88, time = 0.25, hold = 0.07, sink = 0.14 },
    { id = "backhand", length = 1, at = 0.39, tilt = 150, time = 0.25, hold = 0.07, sink = 0.14 },
    { id = "overhead", length = 1.2, at = 0.5, tilt = 86, to = -24, time = 0.23, hold = 0.12, sink = 0.2, step = 0.42 },
  }, true)
))
