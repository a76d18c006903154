-- Builders for pooled visual effects: a holder whose pool plays copies of one particle system.

local particles = require "lib/particles"

local effects = {}

--- The holder of an effect. `spec` is a list of emitters with
---   duration    seconds until a copy returns to the pool; without it, it plays until it is stopped
---   components  further components of each copy
function effects.pooled(name, spec)
  local copy = {
    ParticleSystem { effect = particles.effect(spec), playOnEnable = false },
    PooledParticleEffect {
      duration = spec.duration or 0,
      autoExpire = spec.duration ~= nil,
      onPlay = { call("ParticleSystem", "Play") },
      onStop = { call("ParticleSystem", "Stop") },
    },
  }
  for _, component in ipairs(spec.components or {}) do copy[#copy + 1] = component end
  return object(name) { CombatVisualEffect { particleEffectTemplate = object(name .. " Particles")(copy) } }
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
  spec.onPlay = { call("ProjectileController", "OnFired") }
  return effects.pooled(name, spec)
end

return effects
