-- What things sound like when they land. The effects that show them play these.

local function sweep(from, to) return { { 0, from }, { 1, to } } end
local function thump(from, to, length, gain) return { wave = "Sine", pitch = sweep(from, to), length = length, gain = gain } end
local function noise(filter, from, to, length, gain, fields)
  return with({ wave = "Noise", filter = filter, cutoff = sweep(from, to), length = length, gain = gain }, fields or {})
end
local function ring(pitch, length, gain, at) return { wave = "Sine", pitch = pitch, length = length, gain = gain, decay = 4, at = at } end
local function clip(peak, layers) return AudioClip(with(layers, { peak = peak })) end

return {
  flesh = clip(0.6, { thump(170, 55, 0.14, 1), noise("BandPass", 2200, 500, 0.1, 0.9) }),
  heavy = clip(0.7, { thump(130, 38, 0.28, 1), noise("BandPass", 1800, 300, 0.16, 0.9) }),
  knock = clip(0.4, { thump(320, 160, 0.07, 0.7), noise("BandPass", 1400, 900, 0.07, 1) }),
  clang = clip(0.55, { ring(830, 0.4, 1), ring(1310, 0.3, 0.7), ring(2240, 0.2, 0.5), noise("HighPass", 3000, 3000, 0.04, 0.8) }),
  shot = clip(0.7, { noise("LowPass", 6000, 250, 0.35, 1, { decay = 4 }), thump(140, 45, 0.16, 0.8) }),
  magic = clip(0.5, { thump(900, 220, 0.2, 0.6), noise("BandPass", 3200, 700, 0.22, 1) }),
  flames = clip(0.5, { noise("BandPass", 500, 1400, 0.55, 1, { attack = 0.04, flutter = 0.5, flutterRate = 22 }) }),
  boom = clip(0.75, { thump(95, 30, 0.55, 1), noise("LowPass", 1800, 110, 0.8, 1.2, { decay = 3 }) }),
  rumble = clip(0.7, { thump(70, 34, 0.55, 0.8), noise("LowPass", 700, 160, 0.58, 1.3, { flutter = 0.7, flutterRate = 17 }) }),
  ice = clip(0.5, {
    noise("HighPass", 5200, 2400, 0.4, 0.8, { flutter = 0.8, flutterRate = 31 }),
    ring(2090, 0.2, 0.4), ring(2790, 0.2, 0.35, 0.07), ring(3520, 0.2, 0.3, 0.15),
  }),
  thunder = clip(0.55, { noise("HighPass", 4000, 900, 0.09, 1), noise("LowPass", 900, 90, 0.55, 1.4, { flutter = 0.6, flutterRate = 26 }) }),
  wind = clip(0.45, { noise("BandPass", 420, 900, 4, 1, { attack = 0.6, decay = 0.7, resonance = 3, flutter = 0.4, flutterRate = 1.3 }) }),
}
