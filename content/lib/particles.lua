-- Builders for particle emitters. Each takes an element (a ramp of colours, from birth to death)
-- and a table of ParticleEmitter fields that override its defaults.

local P = require "lib/palette"

local particles = {}

particles.GROUND = { "Default", "Ground" }

--- Starts pale and ends dark.
local function ramp(color, last) return { P.mix(color, P.white, 0.3), color, last or P.shade(color, 0.7) } end

particles.fire = { P.flame, P.fire, P.mix(P.fire, P.red, 0.7) }
particles.hellfire = { P.mix(P.rose, P.flame, 0.4), P.shade(P.red, 1.25), P.shade(P.purple, 0.6) }
particles.crimson = { P.mix(P.rose, P.red, 0.4), P.shade(P.red, 1.3), P.shade(P.red, 0.7) }
particles.spirit = { P.ice, P.shade(P.sky, 1.15), P.blue }
particles.ice = ramp(P.ice, P.sky)
particles.lightning = ramp(P.lightning, P.shade(P.purple, 1.4))
particles.poison = { P.shade(P.poison, 1.15), P.mix(P.poison, P.purple, 0.5), P.purple }
--- Poison as a cloud that must show against grass: it stays bright and only darkens as it thins.
particles.venom = { P.shade(P.poison, 1.2), P.poison, P.mix(P.poison, P.moss, 0.6) }
particles.arcane = ramp(P.shade(P.purple, 1.55), P.purple)
particles.holy = ramp(P.flame, P.gold)
particles.life = ramp(P.shade(P.green, 1.8))
particles.blood = { P.shade(P.red, 1.35), P.red, P.shade(P.red, 0.6) }
particles.steel = ramp(P.steel, P.slate)
particles.wind = ramp(P.shade(P.teal, 1.6))
particles.water = { P.white, P.snow, P.ice }
particles.earth = { P.wood, P.soil }
particles.dust = { P.sand, P.stone }
particles.cloud = { P.slate, P.mix(P.slate, P.haze, 0.35) }
particles.soot = { P.iron, P.rock }

--- A copy of `defaults` with the fields of `overrides`. A single number stands for a range of no width.
local RANGES = { "speed", "outward", "life", "size" }
local function builder(defaults)
  return function(element, overrides)
    local emitter = with(defaults, overrides or {})
    emitter.colors = element
    for _, key in ipairs(RANGES) do
      if type(emitter[key]) == "number" then emitter[key] = { emitter[key], emitter[key] } end
    end
    return emitter
  end
end

local FADE, HOLD, SWELL = { 1, 0.7, 0 }, { 1, 1, 1, 0 }, { 0, 1, 1, 0.6, 0 }

--- One short blaze of light.
particles.flash = builder { shape = "Glow", burst = 1, life = 0.2, size = 1.2, glow = 0.35, sizes = { 0.6, 1, 1 }, alphas = FADE }
--- A steady halo that stays on its object.
particles.halo = builder {
  shape = "Glow", burst = 1, rate = 10, life = 0.3, size = 0.6, glow = 0.15, attached = true, alphas = { 0.3, 0.5, 0 },
}
--- The four-pointed glint of an impact.
particles.glint = builder { shape = "Star", burst = 1, life = 0.18, size = 0.9, tilt = 40, glow = 0.1, sizes = { 0.5, 1, 0.2 } }
particles.sparks = builder {
  shape = "Spark", facing = "Motion", spread = 180, speed = { 3, 7 }, drag = 3, gravity = 6,
  life = { 0.2, 0.45 }, size = { 0.04, 0.07 }, stretch = 6, glow = 0.1, sizes = { 1, 0.9, 0.3 },
}
particles.flames = builder {
  shape = "Flame", speed = { 0.6, 1.3 }, spread = 12, life = { 0.35, 0.6 }, size = { 0.25, 0.42 }, tilt = 18,
  glow = 0.1, sizes = { 0.6, 1, 0.7, 0.1 }, alphas = { 0.9, 0.9, 0.6 },
}
particles.smoke = builder {
  shape = "Puff", speed = { 0.4, 1 }, spread = 30, life = { 0.6, 1.1 }, size = { 0.35, 0.6 }, tilt = 25, spin = 40,
  drag = 1, sizes = { 0.4, 0.9, 1 }, alphas = { 0.6, 0.45, 0 },
}
--- Billows that burst outward and shrink away.
particles.blast = builder {
  shape = "Puff", spread = 180, speed = { 2, 5 }, drag = 4, gravity = -2, life = { 0.35, 0.65 }, size = { 0.45, 0.85 },
  tilt = 30, spin = 90, glow = 0.15, sizes = { 0.5, 1, 0.8, 0 }, alphas = { 1, 0.95, 0.7 },
}
particles.shards = builder {
  shape = "Shard", spread = 60, speed = { 2.5, 5.5 }, gravity = 12, life = { 0.45, 0.8 }, size = { 0.08, 0.17 },
  stretch = 1.5, tilt = 180, spin = 500, sizes = { 1, 1, 1, 0 },
}
--- Twinkles that drift upward.
particles.motes = builder {
  shape = "Star", speed = { 0.6, 1.6 }, life = { 0.6, 1.1 }, size = { 0.14, 0.26 }, spin = 90, glow = 0.1,
  sizes = { 0.2, 1, 0.8, 0 },
}
local RING = {
  shape = "Ring", facing = "Ground", burst = 1, life = 0.55, size = 4, glow = 0.1,
  sizes = { 0.1, 0.6, 0.88, 1 }, alphas = { 1, 0.9, 0 },
}
--- A ring that spreads over the ground, one that spreads level wherever it is, and one that faces the camera.
particles.ring = builder(with(RING, { offset = { 0, 0.15, 0 }, groundMask = particles.GROUND }))
particles.level_ring = builder(RING)
particles.wave = builder(with(RING, { facing = "Camera" }))
--- Rocks or crystals that shoot out of the ground and sink back.
particles.spikes = builder {
  shape = "Spike", facing = "Upright", volume = "Disc", life = { 0.8, 1.1 }, size = { 0.3, 0.55 }, stretch = 2.6, tilt = 22,
  groundMask = particles.GROUND, sizes = { 0, 1.1, 1, 1, 1, 1, 1, 0.9, 0 },
}
particles.beams = builder {
  shape = "Beam", facing = "Upright", volume = "Circle", life = { 0.5, 0.8 }, size = { 0.14, 0.26 }, stretch = 10,
  glow = 0.1, alphas = SWELL,
}
--- Cracks that run out over the ground from where they are born: clefts with a seam that is darker still.
particles.cracks = builder {
  shape = "Crack", facing = "Ground", burst = 1, life = 1.2, size = 0.6, stretch = 4, tilt = 180, offset = { 0, 0.04, 0 },
  groundMask = particles.GROUND, sizes = { 0.3, 1, 1, 1, 1 }, alphas = { 1, 1, 1, 0 },
}
particles.bolts = builder { shape = "Bolt", facing = "Upright", life = { 0.08, 0.16 }, size = 1, stretch = 8, glow = 0, alphas = HOLD }
particles.bubbles = builder {
  shape = "Hoop", speed = { 0.5, 1 }, spread = 20, life = { 0.7, 1.2 }, size = { 0.05, 0.13 }, alphas = HOLD,
}
particles.crosses = builder { shape = "Cross", speed = { 0.7, 1.5 }, life = { 0.8, 1.2 }, size = { 0.16, 0.3 }, sizes = { 0.2, 1, 1, 0 } }

--- A ParticleEffect from a list of emitters, in which lists of emitters may stand for their members.
function particles.effect(list)
  local emitters = {}
  local function collect(entry)
    if entry.shape then emitters[#emitters + 1] = entry end
    for _, member in ipairs(entry) do collect(member) end
  end
  collect(list)
  return ParticleEffect { emitters = emitters }
end

--- A ball of fire, frost or magic going off; `scale` 1 is about two metres across.
function particles.explosion(element, scale)
  return {
    particles.smoke(particles.soot, { burst = 5, radius = 0.4 * scale, delay = 0.12, size = { 0.5 * scale, 0.9 * scale } }),
    particles.flash(element, { size = 3 * scale, life = 0.3 }),
    particles.blast(element, { burst = 14, speed = { 1.5 * scale, 4.5 * scale }, size = { 0.4 * scale, 0.8 * scale } }),
    particles.sparks(element, { burst = 16, speed = { 5 * scale, 10 * scale }, life = { 0.3, 0.6 } }),
  }
end

--- A blow landing; `scale` 1 is an ordinary sword hit.
function particles.impact(element, scale)
  return {
    particles.flash(element, { size = 1.1 * scale }),
    particles.sparks(element, { burst = math.floor(12 * scale), speed = { 3 * scale, 7 * scale } }),
    particles.glint(element, { size = 0.9 * scale }),
  }
end

--- Dust thrown outward along the ground to about `reach` metres.
function particles.dust_wave(reach)
  return particles.smoke(particles.dust, {
    burst = math.floor(6 * reach), volume = "Circle", radius = 0.4, outward = { 2.4 * reach, 3 * reach }, drag = 3,
    offset = { 0, 0.2, 0 }, size = { 0.5, 0.95 },
  })
end

--- A small spell going off.
function particles.magic_burst(element)
  return {
    particles.blast(element, { burst = 7, speed = { 1, 3 }, size = { 0.2, 0.4 } }),
    particles.impact(element, 1.1),
  }
end

--- What all blessings share: a ring of light that spreads from the caster's feet. Each adds its own sign.
function particles.aura(element)
  return particles.ring(element, { size = 3.6, life = 0.9 })
end

--- Flames all over a standing figure.
function particles.ablaze(element)
  return {
    particles.smoke(particles.soot, { rate = 4, radius = 0.2, offset = { 0, 1.7, 0 }, alphas = { 0, 0.4, 0 } }),
    particles.flames(element, { rate = 20, radius = 0.38, offset = { 0, 0.5, 0 }, size = { 0.3, 0.5 } }),
    particles.flames(element, { rate = 28, radius = 0.42, offset = { 0, 1.2, 0 }, size = { 0.35, 0.62 } }),
  }
end

--- The stars of a dazed head at `offset`.
function particles.circling_stars(offset)
  return particles.motes(particles.holy, {
    burst = 3, rate = 6, volume = "Circle", radius = 0.35, offset = offset, speed = 0, orbit = 280, attached = true,
    life = 1, size = { 0.22, 0.3 }, sizes = { 0.3, 1, 1, 1, 0.3 }, glow = 0,
  })
end

--- The streak of a bullet along +Z.
function particles.tracer(element, width)
  return particles.sparks(element, {
    burst = 1, direction = { 0, 0, 1 }, offset = { 0, 0, 2.2 }, spread = 0, speed = 110, drag = 0, gravity = 0,
    life = 0.2, size = width, stretch = 3 / width,
  })
end

--- Rings on water, `size` metres across when they fade.
function particles.ripples(size)
  return particles.level_ring(particles.water, {
    rate = 1.2, perMetre = 1.2, life = 1.3, size = size, glow = 0, alphas = { 0.7, 0.4, 0 },
  })
end

return particles
