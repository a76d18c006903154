local V = require "lib/motion/vector"
local mage = require "lib/motion/mage"
local stance = require("lib/motion/stances").book

-- A book fires only the spell that is in the hand, so there is one before the throw and a new one after it.
return bundle(V.merge(require("lib/motion/fighter").clips(stance), mage.casts(stance), {
  attack = mage.attack(stance, "OnInstantiateProjectile", "OnInstantiateProjectile"),
}))
