-- A bandit fights in the sword stance, but shows each blow long enough for the hero to answer it.
local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"
local stance = require("lib/motion/stances").sword

local OPEN = { chest = { -8, 6, 0 }, head = { -10, 0, 0 }, jaw = 16, hips = { 0, -0.05, 0.03 },
               right = { 0.6, -0.12, 0.16 }, rightAim = { 0.4, 0.9, 0.1 }, left = { -0.52, -0.25, 0.2 } }
local CLASH = { chest = { 14, 10, 0 }, hips = { 0, -0.12, 0 }, jaw = 0,
                right = { 0.16, -0.22, 0.4 }, rightAim = { -0.6, 0.7, 0.4 }, left = { -0.16, -0.22, 0.38 } }
local APART = { right = { 0.42, -0.12, 0.34 }, rightAim = { 0.1, 0.95, 0.2 }, chest = { 8, 16, 0 } }

return bundle(V.merge(
  require("lib/motion/swing").clips(stance, {
    { id = "slash", length = 1.2, at = 0.62, tilt = 32, hold = 0.2, time = 0.22, linger = 0.14 },
    { id = "backhand", length = 1.2, at = 0.6, tilt = 150, hold = 0.18, time = 0.22, linger = 0.14 },
    { id = "overhead", length = 1.45, at = 0.76, tilt = 82, to = -34, hold = 0.3, time = 0.22, linger = 0.24, sink = 0.15 },
  }),
  require("lib/motion/guards").clips("block_", "OnBlockingStart", 0.3),
  {
    taunt = biped.keyed(stance, { length = 1.9, keys = {
      V.merge(APART, { 0.2 }), V.merge(CLASH, { 0.32 }), V.merge(APART, { 0.5 }), V.merge(CLASH, { 0.62 }),
      V.merge(OPEN, { 0.9, "OnTauntOpponent" }), V.merge(OPEN, { 1.45, head = { -4, 10, 8 } }),
    } }),
  }
))
