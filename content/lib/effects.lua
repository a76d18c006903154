-- Builders for pooled visual effects: a holder whose pool plays copies of one particle system.

local particles, wire = require "lib/particles", require "lib/wire"
local sounds, args = require "lib/impact_sounds", require "lib/args"

local effects = {}

--- The holder of an effect. `spec` is a list of emitters with
---   duration           seconds until a copy returns to the pool; without it, it plays until it is stopped
---   sound              its name in lib/impact_sounds
---   components, layer  of each copy
---   onPlay             a further message for those components
function effects.pooled(name, spec)
  args.check(spec, "effects.pooled", "sound layer duration onPlay components")
  local sound = spec.sound and assert(sounds[spec.sound], spec.sound)
  local copy = object(name .. " Particles") {
    layer = spec.layer,
    ParticleSystem { effect = particles.effect(spec), playOnEnable = false },
    PooledParticleEffect {
      duration = spec.duration,
      autoExpire = spec.duration ~= nil,
      onPlay = wire(concat({ "ParticleSystem.Play" }, { sound and "AudioSource.Play" }, { spec.onPlay })),
      onStop = wire { "ParticleSystem.Stop" },
    },
    sound and AudioSource { clip = sound, range = 45 } or false,
    spec.components,
  }
  return object(name) { CombatVisualEffect { particleEffectTemplate = copy } }
end

--- An effect that runs `length` metres along +Z in `seconds`, and whose `helper` reports whoever it meets.
function effects.fissure(name, spec)
  args.check(spec, "effects.fissure", "seconds width length helper sound")
  return effects.pooled(name, with({ table.unpack(spec) }, {
    sound = spec.sound, duration = spec.seconds, layer = "Projectile", onPlay = "ProjectileController.OnFired",
    components = {
      BoxCollider { center = { 0, 1, 0 }, size = { spec.width, 5, 1.2 }, trigger = true },
      ProjectileController { speed = spec.length / spec.seconds },
      spec.helper,
    },
  }))
end

return effects
