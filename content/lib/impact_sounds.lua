-- What things sound like when they land, in a body or in the lake. The effects that show them play these.

local Y = require "lib/synth"

return {
  flesh = Y.clip { Y.thud(105, 0.15), Y.hiss({ 2400, 600 }, 0.1, { gain = 1.2 }), peak = 0.6 },
  heavy = Y.clip { Y.thud(70, 0.28), Y.hiss({ 1800, 300 }, 0.16, { gain = 1.2 }), peak = 0.7 },
  knock = Y.clip { Y.knock(280), Y.hiss(1300, 0.07), peak = 0.4 },
  clang = Y.clip { Y.metal(640, 0.4), Y.thud(130, 0.08), peak = 0.55 },
  shot = Y.clip { Y.gunshot(0.4), peak = 0.7 },
  magic = Y.clip { Y.tone({ 900, 220 }, 0.2, { gain = 0.6 }), Y.hiss({ 3200, 700 }, 0.22), peak = 0.5 },
  flames = Y.clip { Y.flames(0.55), peak = 0.5 },
  boom = Y.clip { Y.quake(0.75), Y.crackle(8, 0.5), peak = 0.75 },
  rumble = Y.clip { Y.quake(0.58), peak = 0.7 },
  ice = Y.clip { Y.hiss({ 5200, 2400 }, 0.4, { flutter = 0.8, flutterRate = 31 }), Y.shards(0.2), peak = 0.5 },
  thunder = Y.clip { Y.thunder(0.55), peak = 0.55 },
  splash = Y.clip { Y.hiss({ 2200, 630 }, 0.8, { attack = 0.03 }), Y.bubbles(3, 0.8, 0.2), peak = 0.5 },
  wind = Y.clip { Y.hiss({ 420, 900 }, 4, { attack = 0.6, decay = 0.7, resonance = 3, flutter = 0.4, flutterRate = 1.3 }), peak = 0.45 },
}
