local V = require "lib/motion/vector"
local mage = require "lib/motion/mage"
local stance = require("lib/motion/stances").staff

return bundle(V.merge(require("lib/motion/fighter").clips(stance), mage.casts(stance), { attack = mage.attack(stance) }))
