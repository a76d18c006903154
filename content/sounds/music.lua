-- Lute, flute and drum, in D Dorian. A melody is a list of { semitones above the key note, beats }; a rest has no note.

local Y = require "lib/synth"

local REST = false
local D_MINOR, F, G, A_MINOR, C = { 0, 7, 12, 15 }, { 3, 10, 15, 19 }, { -7, 0, 5, 9 }, { -5, 2, 7, 10 }, { -2, 5, 10, 14 }

local function flute(note, length, at)
  return Y.tone(Y.note(note + 12), length + 0.25, { wave = "Triangle", filter = "LowPass", cutoff = 1400, at = at, attack = 0.09, decay = 0.7, flutter = 0.18, flutterRate = 5, gain = 0.3 })
end

local function play(melody, beat, instrument)
  local parts, time = {}, 0
  for _, note in ipairs(melody) do
    if note[1] then parts[#parts + 1] = instrument(note[1], note[2] * beat, time) end
    time = time + note[2] * beat
  end
  return concat(table.unpack(parts))
end

--- One bar for each chord, picked string by string in the given order.
local function picking(chords, order, beat, ring)
  local notes = {}
  for _, chord in ipairs(chords) do
    for _, course in ipairs(order) do notes[#notes + 1] = { chord[course], 0.5 } end
  end
  return play(notes, beat, function(note, _, at) return Y.pluck(Y.note(note), ring, { at = at, gain = 0.4 }) end)
end

local function calm(chords, melody)
  local beat = 0.72
  return Y.clip {
    picking(chords, { 1, 2, 3, 4, 3, 2 }, beat, 1.8), play(melody, beat, flute),
    length = (#chords * 3 + 5) * beat, echo = 0.28, echoDelay = beat * 0.375, peak = 0.6,
  }
end

local function battle()
  local beat, chords = 0.43, { D_MINOR, D_MINOR, F, C, D_MINOR, D_MINOR, G, A_MINOR }
  local drums = {}
  for _ in ipairs(chords) do
    for _, stroke in ipairs { { 52, 1 }, { 120, 0.5 }, { 52, 0.5 }, { 52, 1 }, { 120, 0.5 }, { 150, 0.5 } } do drums[#drums + 1] = stroke end
  end
  local tune = { { 0, 3 }, { 3, 1 }, { 2, 2 }, { 0, 2 }, { 3, 3 }, { 7, 1 }, { 5, 4 }, { 7, 3 }, { 10, 1 }, { 12, 4 }, { 9, 2 }, { 5, 2 }, { 7, 4 } }
  return Y.clip {
    play(drums, beat, function(pitch, _, at) return Y.thud(pitch, 18 / pitch, { at = at, gain = pitch < 100 and 0.9 or 0.45 }) end),
    picking(chords, { 1, 1, 2, 1, 3, 1, 2, 1 }, beat, 0.4),
    play(tune, beat, function(note, length, at)
      return Y.tone(Y.note(note), length, { wave = "Saw", filter = "LowPass", cutoff = 750, at = at, attack = 0.07, decay = 0.4, gain = 0.22 })
    end),
    length = #chords * 4 * beat, echo = 0.15, echoDelay = beat / 2, peak = 0.7,
  }
end

return bundle {
  exploration = Playlist {
    volume = 0.5, crossFade = 2.5,
    calm({ D_MINOR, C, F, G, D_MINOR, C, A_MINOR, D_MINOR }, {
      { REST, 2 }, { 7, 1 }, { 10, 2 }, { 14, 1 }, { 15, 1.5 }, { 14, 0.5 }, { 12, 1 }, { 9, 3 },
      { 7, 1 }, { 12, 1 }, { 15, 1 }, { 14, 2 }, { 10, 1 }, { 7, 2 }, { 10, 1 }, { 12, 4 },
    }),
    calm({ F, C, D_MINOR, A_MINOR, F, G, C, D_MINOR }, {}),
    calm({ A_MINOR, G, F, C, D_MINOR, G, C, D_MINOR }, {
      { 19, 2 }, { 14, 1 }, { 17, 2 }, { 12, 1 }, { 15, 1 }, { 17, 1 }, { 19, 1 }, { 14, 3 },
      { 12, 1.5 }, { 14, 0.5 }, { 15, 1 }, { 17, 2 }, { 12, 1 }, { 14, 2 }, { 10, 1 }, { 12, 4 },
    }),
  },
  combat = Playlist { volume = 0.55, crossFade = 0.8, battle() },
  intro_swell = Y.clip {
    play({ { 0, 1 }, { 7, 1 }, { 12, 1 }, { 14, 1 } }, 0.45, function(note, _, at) return flute(note - 12, 4 - at, at) end),
    picking({ D_MINOR }, { 1, 2, 3, 4 }, 0.9, 2.5), echo = 0.3, echoDelay = 0.25, peak = 0.4,
  },
}
