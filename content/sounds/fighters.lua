-- Breaths, blades and blows, and the sound of every skill.

local Y = require "lib/synth"

local function slash(at, scale)
  scale = scale or 1
  return Y.whoosh({ 500 * scale, 2400 * scale, 900 * scale }, 0.22 / scale, { at = at })
end

local function bowshot(pitch, at) return concat(Y.pluck(pitch, 0.25, { at = at }), Y.hiss({ 3200, 1200 }, 0.25, { at = at, gain = 0.5 })) end
local function blessing(...) return concat(Y.chimes({ ... }, 0.1, 0.9), Y.whoosh({ 600, 3000 }, 0.7, { gain = 0.3 })) end

local function horn(note)
  local fields = { wave = "Saw", filter = "LowPass", cutoff = 900, attack = 0.08, decay = 0.7, gain = 0.4 }
  return concat(Y.tone(Y.note(note), 0.25, fields), Y.tone(Y.note(note + 7), 0.7, with(fields, { at = 0.22 })))
end

local SKILLS = {
  slasher = { slash(0), slash(0.3, 1.15), slash(0.6, 0.9) },
  spinner = { Y.whoosh({ 500, 1600, 600, 1800, 600, 2000, 500 }, 1.1, { decay = 0.6 }) },
  heavy_smash = { slash(0, 0.6), Y.thud(55, 0.5, { at = 0.35 }) },
  execute = { slash(0, 0.75), Y.metal(900, 0.5, { at = 0.15, gain = 0.5 }) },
  shieldbash = { slash(0, 0.7), Y.metal(240, 0.35, { at = 0.15 }) },
  ground_breaker = { Y.quake(1.1) },
  courage = { horn(0) }, brave = { horn(7) },
  defence = { Y.metal(330, 1), Y.metal(495, 0.9, { at = 0.15 }) },
  life_and_death = { Y.thud(55, 0.25), Y.thud(50, 0.3, { at = 0.25 }), Y.chimes({ 18, 12 }, 0.25, 0.9, 0.5) },

  ice_shot = { bowshot(147), Y.shards(0.35) },
  poison_shot = { bowshot(123), Y.bubbles(6, 0.45, 0.4) },
  fire_shot = { bowshot(131), Y.flames(0.55) },
  deadly_shot = { bowshot(82), Y.tone({ 2400, 900 }, 0.45, { gain = 0.2 }) },
  shackle = { bowshot(110), Y.scatter(5, 0.4, 2, function(random) return Y.metal(random(700, 1200), 0.1, { gain = 0.5 }) end) },
  rain_of_arrows = { Y.scatter(8, 1.1, 5, function(random) return bowshot(random(110, 170)) end) },
  precision_shot = { Y.metal(1500, 0.05), Y.gunshot(0.4), echo = 0.3, echoDelay = 0.18 },
  blast = { Y.gunshot(0.8), Y.quake(0.6) },
  incinerate = { Y.gunshot(0.4), Y.flames(1) },

  protection = { blessing(12, 19, 24) }, faith = { blessing(19, 23, 26, 31) }, healing_spell = { blessing(24, 28, 31, 33, 36) },
  fireball = { Y.flames(0.6) }, burn_down = { Y.flames(0.9), slash(0.1, 0.6) }, deep_burn = { Y.flames(1.3), Y.tone({ 70, 45 }, 1, { gain = 0.5 }) },
  sky_on_fire = { Y.flames(1.6), Y.tone({ 1400, 300 }, 1.2, { gain = 0.12, attack = 0.4 }) },
  storm = { Y.whoosh({ 250, 800, 350, 900, 300 }, 2, { resonance = 3 }), Y.thunder(1.6) },
  lightning_strike = { Y.thunder(1.1) },
  shockwave = { Y.whoosh({ 200, 2500 }, 0.25), Y.thud(45, 0.7, { at = 0.2, gain = 1.5 }) },
  ice_shatterer = { Y.hiss({ 5000, 2000 }, 0.3), Y.shards(0.7), Y.thud(80, 0.25) },
}

local function growl(pitch, length, fields) return Y.breath(pitch, 420, length, with({ flutter = 0.7, flutterRate = 26 }, fields)) end

local groups = {
  sheathe = Y.group(0.3, { Y.whoosh({ 3800, 1600 }, 0.25, { resonance = 4 }), Y.knock(340, { at = 0.22 }) }),
  unsheathe = Y.group(0.3, { Y.whoosh({ 1800, 4600 }, 0.22, { resonance = 4 }), Y.metal(1700, 0.4, { at = 0.16, gain = 0.5 }) }),
  class_switch = Y.group(0.45, { Y.whoosh({ 400, 3600 }, 0.4), Y.chimes({ 26, 33 }, 0.12, 0.7, 0.6), echo = 0.25 }),
  wolf_attack = Y.group(0.45, { growl({ 95, 150, 110 }, 0.35), Y.knock(700, { at = 0.3, gain = 0.5 }) }),
  wolf_hit = Y.group(0.35, { Y.breath({ 620, 900, 560 }, 1200, 0.16) }),
  wolf_die = Y.group(0.35, { Y.tone({ 760, 820, 560, 380 }, 0.7, { wave = "Triangle", attack = 0.04, decay = 1.2 }) }),
}

for gender, voice in pairs { male = { pitch = 118, mouth = 1 }, female = { pitch = 225, mouth = 1.22 } } do
  local function breath(rise, mouth, length, fields)
    return Y.breath({ voice.pitch * rise, voice.pitch * 0.85 }, mouth * voice.mouth, length, fields)
  end
  local function air(volume, length) return Y.group(volume, { Y.whoosh({ 1100 * voice.mouth, 700 * voice.mouth }, length) }) end

  for name, group in pairs {
    jump = Y.group(0.2, { breath(1.3, 560, 0.16) }),
    attack = Y.group(0.4, { slash(0), breath(1.35, 680, 0.18, { gain = 0.4 }) }, { pitchSpread = 0.1 }),
    hit = Y.group(0.35, { breath(1.5, 500, 0.2) }, { pitchSpread = 0.1 }),
    die = Y.group(0.45, { breath(1.5, 620, 0.8), Y.thud(65, 0.3, { at = 0.7, gain = 0.6 }) }),
    taunt = Y.group(0.35, { breath(1.4, 750, 0.14), breath(1.25, 750, 0.25, { at = 0.2 }) }),
    mount = Y.group(0.2, { breath(1.15, 480, 0.25), Y.creak({ 70, 50 }, 0.3, { at = 0.3 }) }),
    idle = air(0.08, 1), ready = air(0.03, 0.6), run = air(0.035, 0.3), ride_idle = air(0.02, 0.9), ride_gallop = air(0.03, 0.25),
  } do
    groups[gender .. "_" .. name] = group
  end

  local effort = breath(1.3, 640, 0.2, { gain = 0.3 })
  for name, parts in pairs(SKILLS) do
    groups["skill_" .. name .. "_" .. gender] = Y.group(0.55, with(parts, { effort }))
  end
end

return bundle(groups)
