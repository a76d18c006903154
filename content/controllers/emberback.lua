-- The boss of the beast's lair comes down on both forepaws, and the ground shakes.
return require "lib/ai/bear_controller" "slam"
