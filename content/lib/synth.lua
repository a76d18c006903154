-- The makings of sounds. Each builder gives a list of layers; `fields` goes into all of them.

local synth = {}

--- A number, or values that a sound runs through evenly.
local function sweep(values)
  if type(values) == "number" then return values end
  return map(values, function(value, i) return { (i - 1) / (#values - 1), value } end)
end

local function layers(list, fields)
  fields = fields or {}
  return map(list, function(layer)
    local merged = with(layer, fields)
    merged.gain, merged.at = (layer.gain or 1) * (fields.gain or 1), (layer.at or 0) + (fields.at or 0)
    return merged
  end)
end

function synth.tone(pitch, length, fields)
  return layers({ { wave = "Sine", pitch = sweep(pitch), length = length } }, fields)
end

--- Noise around a frequency.
function synth.hiss(cutoff, length, fields)
  return layers({ { wave = "Noise", filter = "BandPass", cutoff = sweep(cutoff), length = length } }, fields)
end

function synth.rumble(cutoff, length, fields)
  return synth.hiss(cutoff, length, with({ filter = "LowPass", gain = 3 }, fields))
end

function synth.whoosh(cutoff, length, fields)
  return synth.hiss(cutoff, length, with({ attack = length * 0.4, resonance = 1.8, decay = 1.5 }, fields))
end

function synth.thud(pitch, length, fields)
  return layers(concat(synth.tone({ pitch * 1.7, pitch, pitch * 0.7 }, length, { decay = 3 }), synth.rumble(pitch * 7, length * 0.5, { decay = 4, gain = 1.5 })), fields)
end

local function partials(ratios, pitch, length, fields)
  return layers(map(ratios, function(ratio, i)
    return { wave = "Sine", pitch = pitch * ratio, length = length / (0.6 + 0.4 * i), gain = 0.7 ^ i, attack = 0.002, decay = 4 }
  end), fields)
end

function synth.metal(pitch, length, fields)
  return concat(partials({ 1, 1.58, 2.41, 3.37, 4.9 }, pitch, length, fields), layers(synth.hiss(4500, 0.03, { gain = 0.6 }), fields))
end

function synth.bell(pitch, length, fields) return partials({ 1, 2, 3.01 }, pitch, length, fields) end
function synth.knock(pitch, fields) return partials({ 1, 2.3, 3.9 }, pitch, 0.09, fields) end

function synth.pluck(pitch, length, fields)
  return layers({ { wave = "Pluck", pitch = pitch, length = length, attack = 0.002, decay = 1.5 } }, fields)
end

--- A voice without words: a buzz through the hollow of a mouth, with air. A higher `mouth` is wider open.
function synth.breath(pitch, mouth, length, fields)
  return layers({
    { wave = "Saw", pitch = sweep(pitch), filter = "BandPass", cutoff = mouth, resonance = 2.5, length = length, attack = 0.025, gain = 0.3 },
    { wave = "Noise", filter = "BandPass", cutoff = sweep { mouth * 1.9, mouth * 1.4 }, resonance = 1.6, length = length, attack = 0.02 },
  }, fields)
end

function synth.creak(pitch, length, fields)
  return layers({ {
    wave = "Saw", pitch = sweep(pitch), filter = "BandPass", cutoff = 800, resonance = 5, length = length,
    attack = length * 0.25, decay = 0.7, flutter = 0.6, flutterRate = 19, gain = 0.3,
  } }, fields)
end

--- `count` small sounds from `make(random)`, strewn over `length` seconds.
function synth.scatter(count, length, seed, make)
  local random, all = rng(seed), {}
  for i = 1, count do all[i] = layers(make(random), { at = length * (i - random(0.2, 1)) / count, gain = random(0.5, 1) }) end
  return concat(table.unpack(all))
end

function synth.bubbles(count, length, gain)
  return synth.scatter(count, length, count, function(random)
    local pitch = random(280, 800)
    return synth.tone({ pitch, pitch * 1.8 }, 0.07, { gain = gain })
  end)
end

function synth.crackle(count, length)
  return synth.scatter(count, length, count, function(random) return synth.hiss(random(1200, 4200), 0.02, { gain = 0.8 }) end)
end

function synth.gunshot(length)
  return concat(synth.rumble({ 5000, 600, 200 }, length, { decay = 4 }), synth.thud(60, length * 0.6))
end

function synth.flames(length)
  return concat(synth.rumble({ 250, 1400, 400 }, length, { attack = length * 0.25, flutter = 0.4, flutterRate = 17 }), synth.crackle(12, length))
end

function synth.quake(length)
  return concat(synth.thud(48, length * 0.6, { gain = 1.5 }), synth.rumble({ 700, 90 }, length))
end

function synth.thunder(length)
  return concat(synth.hiss({ 5000, 1500 }, 0.18, { flutter = 0.9, flutterRate = 60, gain = 1.5 }), synth.rumble({ 900, 200, 80 }, length, { flutter = 0.5, flutterRate = 7 }))
end

function synth.shards(length)
  return synth.scatter(9, length, 4, function(random) return synth.bell(random(1800, 3300), 0.22, { gain = 0.5 }) end)
end

--- The frequency so many semitones above the D below middle C.
function synth.note(semitones) return 146.83 * 2 ^ (semitones / 12) end

function synth.chimes(notes, gap, length, gain)
  return concat(table.unpack(map(notes, function(note, i)
    return synth.bell(synth.note(note), length, { at = (i - 1) * gap, gain = gain })
  end)))
end

--- The clip of the listed sounds, with any fields of an AudioClip.
function synth.clip(parts)
  local fields = {}
  for key, value in pairs(parts) do
    if type(key) == "string" then fields[key] = value end
  end
  return AudioClip(with(concat(table.unpack(parts)), fields))
end

--- A group of one clip; `fields` are the group's.
function synth.group(volume, parts, fields)
  return SoundGroup(with({ volume = volume, { clip = synth.clip(parts) } }, fields))
end

return synth
