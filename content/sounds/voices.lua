-- What townsfolk say out loud: never words, only a soft breath or a murmur under each line.

local Y = require "lib/synth"

--- A few rising and falling breaths, as of someone speaking quietly out of earshot.
local function murmur(pitch, syllables, length)
  local parts = {}
  for i = 1, syllables do
    local at = (i - 1) * length / syllables
    local rise = 1 + 0.12 * math.sin(i * 2.1)
    parts[#parts + 1] = Y.breath({ pitch * rise, pitch * 0.9 }, 520, length / syllables * 0.85, { at = at, gain = 0.5 })
  end
  return parts
end

return bundle {
  voice_low = Y.group(0.25, murmur(120, 5, 1.4)),
  voice_high = Y.group(0.25, murmur(210, 5, 1.3)),
  -- The companions: the sergeant slow and deep, the miller's daughter quick and bright.
  voice_edric = Y.group(0.25, murmur(98, 6, 1.7)),
  voice_brenna = Y.group(0.25, murmur(240, 7, 1.2)),
  voice_breath = Y.group(0.2, { Y.breath({ 160, 130 }, 480, 0.5) }),
  -- A townsperson's last breath: a short gasp that sinks away.
  villager_die_low = Y.group(0.3, { Y.breath({ 150, 70 }, 460, 0.9, { gain = 0.6 }) }),
  villager_die_high = Y.group(0.3, { Y.breath({ 260, 120 }, 520, 0.8, { gain = 0.6 }) }),
  villager_die_child = Y.group(0.3, { Y.breath({ 380, 200 }, 600, 0.6, { gain = 0.5 }) }),
}
