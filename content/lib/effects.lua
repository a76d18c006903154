-- Builders for pooled visual effects: a holder whose pool plays copies of one particle system.

local particles, wire = require "lib/particles", require "lib/wire"

local effects = {}

--- The holder of an effect. `spec` is a list of emitters with
---   duration           seconds until a copy returns to the pool; without it, it plays until it is stopped
---   components, layer  of each copy
---   onPlay             a further message for those components
function effects.pooled(name, spec)
  local copy = object(name .. " Particles") {
    layer = spec.layer,
    ParticleSystem { effect = particles.effect(spec), playOnEnable = false },
    PooledParticleEffect {
      duration = spec.duration,
      autoExpire = spec.duration ~= nil,
      onPlay = wire { "ParticleSystem.Play", spec.onPlay },
      onStop = wire { "ParticleSystem.Stop" },
    },
    spec.components,
  }
  return object(name) { CombatVisualEffect { particleEffectTemplate = copy } }
end

--- An effect that runs `length` metres along +Z in `seconds`, and whose `helper` reports whoever it meets.
function effects.fissure(name, spec)
  spec.duration = spec.seconds
  spec.layer = "Projectile"
  spec.components = {
    BoxCollider { center = { 0, 1, 0 }, size = { spec.width, 5, 1.2 }, trigger = true },
    ProjectileController { speed = spec.length / spec.seconds },
    spec.helper,
  }
  spec.onPlay = "ProjectileController.OnFired"
  return effects.pooled(name, spec)
end

return effects
