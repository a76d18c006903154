-- The voices, steps and blows of bears, and of the fire-bellied bear of the beast's lair.

local Y = require "lib/synth"

local function growl(pitch, length, fields) return Y.breath(pitch, 300, length, with({ flutter = 0.8, flutterRate = 19 }, fields)) end
local function roar(pitch, length, fields) return Y.breath(pitch, 420, length, with({ flutter = 0.6, flutterRate = 23, gain = 1.3 }, fields)) end

return bundle {
  bear_attack = Y.group(0.55, { roar({ 70, 118, 82 }, 0.6) }, { pitchSpread = 0.08 }),
  bear_hit = Y.group(0.45, { growl({ 160, 230, 120 }, 0.28) }, { pitchSpread = 0.1 }),
  bear_die = Y.group(0.55, { roar({ 110, 130, 70, 45 }, 1.3, { attack = 0.05 }), Y.thud(50, 0.4, { at = 0.9, gain = 0.9 }) }),
  bear_step = Y.group(0.28, { Y.thud(62, 0.14, { gain = 0.8 }), Y.hiss({ 900, 400 }, 0.08, { gain = 0.25 }) }, { pitchSpread = 0.15 }),
  bear_impact = Y.group(0.45, { Y.thud(85, 0.18), Y.knock(240, { at = 0.02, gain = 0.6 }) }, { pitchSpread = 0.1 }),
  emberback_attack = Y.group(0.7, { roar({ 52, 96, 60 }, 0.9), Y.flames(0.5) }),
  emberback_slam = Y.group(0.7, { Y.quake(0.9), roar({ 60, 80, 50 }, 0.5, { gain = 0.8 }) }),
  emberback_throw = Y.group(0.7, { roar({ 48, 70, 120, 90 }, 1.1), Y.flames(0.9) }),
  emberback_step = Y.group(0.4, { Y.thud(44, 0.3, { gain = 1.2 }), Y.rumble({ 300, 90 }, 0.35, { gain = 0.5 }) }, { pitchSpread = 0.1 }),
  emberback_die = Y.group(0.7, { roar({ 90, 110, 55, 35 }, 2, { attack = 0.08 }), Y.quake(1), Y.flames(1.4) }),
}
