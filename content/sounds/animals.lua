-- The cries of game animals: a deer's bark when it is struck, a hare's squeal.

local Y = require "lib/synth"

return bundle {
  deer_hit = Y.group(0.4, { Y.breath({ 700, 980, 520 }, 1300, 0.22, { decay = 0.6 }) }),
  deer_die = Y.group(0.4, { Y.breath({ 620, 760, 420, 260 }, 1100, 0.9, { decay = 1.1 }), Y.thud(70, 0.3, { at = 0.8, gain = 0.5 }) }),
  hare_hit = Y.group(0.3, { Y.tone({ 1900, 2600, 1700 }, 0.16, { wave = "Triangle", attack = 0.01, decay = 0.5 }) }),
  hare_die = Y.group(0.3, { Y.tone({ 2200, 2900, 2100, 1400 }, 0.5, { wave = "Triangle", attack = 0.01, decay = 1, flutter = 0.4, flutterRate = 14 }) }),
}
