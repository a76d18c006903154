-- The dragon's voice: growls from deep in a great chest, and the roar of its fire.

local Y = require "lib/synth"

local function growl(pitch, length, fields)
  return Y.breath(pitch, 300, length, with({ flutter = 0.9, flutterRate = 18 }, fields))
end
local function roar(length, fields)
  return concat(growl({ 70, 110, 95, 60 }, length, fields), Y.rumble({ 220, 160 }, length, with({ gain = 0.6 }, fields)))
end

return bundle {
  dragon_attack = Y.group(0.6, { growl({ 80, 130, 90 }, 0.5), Y.knock(420, { at = 0.4, gain = 0.7 }) }),
  dragon_hit = Y.group(0.55, { growl({ 130, 170, 90 }, 0.35) }, { pitchSpread = 0.1 }),
  dragon_die = Y.group(0.7, { roar(1.8), Y.thud(40, 0.8, { at = 1.7, gain = 1.5 }), Y.quake(0.9) }),
  dragon_roar = Y.group(0.75, { roar(1.3), echo = 0.35, echoDelay = 0.2 }),
  dragon_fire_breath = Y.group(0.7, { Y.flames(2.4), Y.rumble({ 300, 500, 260 }, 2.4, { gain = 0.5 }) }),
  dragon_stomp = Y.group(0.7, { Y.thud(45, 0.6, { gain = 1.4 }), Y.quake(0.7) }),
}
