-- Steps, water, doors, and the horse.

local Y = require "lib/synth"

local function steps(volume, make)
  return SoundGroup { volume = volume, range = 18, { name = "left", clip = Y.clip(make(1)) }, { name = "right", clip = Y.clip(make(1.14)) } }
end

local function splash(length, scale)
  return { Y.hiss({ 2400 * scale, 700 * scale }, length, { attack = 0.03 }), Y.bubbles(3, length, 0.2) }
end

--- A steady sound that swells `rate` times a second. Its two halves fade into one another.
local function loop(volume, cutoff, rate, more)
  local function half(at) return Y.hiss(cutoff, 4, { at = at, attack = 2, decay = 1, flutter = 0.6, flutterRate = rate }) end
  return Y.group(volume, { half(0), half(2), more or {}, length = 4 }, { loop = true, maxVoices = 1, pitchSpread = 0 })
end

local function whinny(length)
  return Y.breath({ 520, 900, 760, 560, 330 }, 1100, length, { flutter = 0.75, flutterRate = 11, decay = 0.9 })
end

local function jingle(count)
  return Y.scatter(count, 4, count, function(random) return Y.bell(random(2200, 2900), 0.08, { gain = 0.15 }) end)
end

return bundle {
  step_grass = steps(0.14, function(k) return { Y.hiss({ 1500 * k, 800 * k }, 0.13, { attack = 0.015 }), Y.thud(75 * k, 0.08, { gain = 0.35 }) } end),
  step_stone = steps(0.18, function(k) return { Y.knock(190 * k), Y.hiss(2000 * k, 0.05, { gain = 0.5 }) } end),
  step_water = steps(0.25, function(k) return splash(0.28, k) end),
  landing = Y.group(0.45, { Y.thud(70, 0.2), Y.hiss(1000, 0.14, { gain = 0.6 }) }),
  water_exit = Y.group(0.35, { Y.whoosh({ 700, 2000 }, 0.45), Y.bubbles(7, 0.9, 0.2) }),
  underwater_enter = Y.group(0.45, { Y.rumble({ 900, 150 }, 0.6), Y.bubbles(6, 0.5, 0.5) }),
  underwater_exit = Y.group(0.35, { Y.hiss({ 600, 2200 }, 0.25), Y.whoosh({ 900, 1500 }, 0.4, { at = 0.2 }) }),
  swim_loop = loop(0.2, 900, 1, Y.bubbles(6, 4, 0.08)),
  underwater_loop = loop(0.35, 140, 0.5, Y.bubbles(9, 4, 0.04)),

  chest_open = Y.group(0.45, { Y.metal(1100, 0.07), Y.creak({ 60, 110, 95 }, 0.5, { at = 0.1 }) }),
  chest_close = Y.group(0.5, { Y.thud(110, 0.2), Y.knock(240), Y.metal(1000, 0.06, { at = 0.06, gain = 0.3 }) }),
  door_open = Y.group(0.5, { Y.metal(520, 0.12), Y.creak({ 38, 75, 60, 90 }, 1, { at = 0.12 }) }),
  door_close = Y.group(0.55, { Y.creak({ 85, 55, 45 }, 0.7), Y.thud(65, 0.35, { at = 0.7 }) }),

  horse_spawn = Y.group(0.35, { whinny(1.1), echo = 0.25, echoDelay = 0.2 }, { range = 60 }),
  horse_neigh = Y.group(0.3, { whinny(0.9) }),
  horse_jump = Y.group(0.35, { Y.hiss(520, 0.35, { flutter = 0.9, flutterRate = 28, attack = 0.03 }) }),
  horse_step = steps(0.3, function(k) return { Y.knock(300 * k), Y.thud(85 * k, 0.1, { gain = 0.6 }) } end),
  horse_step_water = steps(0.35, function(k) return splash(0.32, 0.8 * k) end),
  horse_walk = loop(0.05, 600, 1, jingle(6)),
  horse_gallop = loop(0.16, 420, 2, jingle(12)),
  horse_swim = loop(0.25, 700, 1.5, Y.bubbles(10, 4, 0.08)),
}
