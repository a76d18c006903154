-- Builders for shots: a holder whose pool fires copies of one projectile along +Z.

local args = require "lib/args"
local P, S, p = require "lib/palette", require "lib/shapes", require "lib/particles"
local wire = require "lib/wire"

local projectiles = {}

local STOPPED_BY = { "Default", "Ground", "Hitbox" }
projectiles.STOPPED_BY = STOPPED_BY

--- `spec` lists the parts of the projectile, and its PooledProjectile fields by name.
local function holder(name, spec)
  local shot, pooled = { layer = "Projectile" }, {}
  for key, value in pairs(spec) do (type(key) == "number" and shot or pooled)[key] = value end
  shot[#shot + 1] = PooledProjectile(pooled)
  return object(name) { CombatProjectile { projectileTemplate = object(name .. " Shot")(shot) } }
end

--- Far off it keeps `minWidth` of the picture's height, so that a shot can be followed to its mark.
function projectiles.streak(color, width, seconds, minWidth)
  return TrailRenderer {
    emitting = true, width = width, minWidth = minWidth or 0, time = seconds or 0.14, color = P.alpha(color, 0.7),
  }
end

--- The look of an arrow whose nock is at the origin; `element` sets its head alight. `options` may give the `width`,
--- `color` and `seconds` of the streak that it leaves, and the size of the `halo` round its head.
function projectiles.arrow_look(element, emitter, options)
  local streak = options or {}
  local accent = element and element[2] or P.red
  local function vane(roll)
    return S.polygon {
      path = { { 0, 0, 0.2 }, { 0, 0.045, 0.12 }, { 0, 0.045, 0.02 }, { 0, 0, 0.05 } }, twoSided = true,
      rotation = { 0, 0, roll }, color = accent,
    }
  end
  local look = {
    MeshRenderer { mesh = S.mesh {
      S.beam { from = { 0, 0, 0 }, to = { 0, 0, 0.7 }, radius = 0.011, color = P.wood },
      S.cone { position = { 0, 0, 0.68 }, rotation = { 90, 0, 0 }, radius = 0.03, height = 0.12, sides = 4, color = P.steel },
      vane(0), vane(120), vane(240),
    } },
    -- A plain arrow's streak is what shows it in flight: wide and long enough to follow to a mark twenty metres off.
    projectiles.streak(streak.color or element and accent or P.flame, streak.width or element and 0.16 or 0.1,
      streak.seconds or not element and 0.24 or nil, 0.01),
  }
  -- A plain head glows warm and small; an elemental one burns in its colour.
  look[3] = ParticleSystem { effect = p.effect {
    p.halo(element or p.holy, { offset = { 0, 0, 0.7 }, size = streak.halo or element and 0.7 or 0.5 }), emitter,
  } }
  return look
end

--- The look of a ball of magic `size` metres across.
function projectiles.orb_look(element, size, emitter)
  return {
    MeshRenderer { mesh = S.mesh { S.blob { radius = size / 2, color = P.mix(element[1], element[2], 0.5), glow = 1, vary = 0.12 } } },
    projectiles.streak(element[2], size),
    ParticleSystem { effect = p.effect { p.halo(element, { size = 3.5 * size }), emitter } },
  }
end

--- A shot that deals the shooter's weapon damage to the first thing it meets.
--- `spec`: mover (its class name), speed, look, hit (the effect on a fighter), miss, and further parts in `extra`;
--- `status` names a class to strike in place of ProjectileStatus, `radius` the size of its trigger.
function projectiles.flying(name, spec)
  args.check(spec, "projectiles.flying", "mover status radius speed hit miss fired look extra")
  local mover, status = spec.mover or "ArrowController", spec.status or "ProjectileStatus"
  return holder(name, {
    SphereCollider { radius = spec.radius or 0.18, center = { 0, 0, 0.2 }, trigger = true },
    _ENV[mover] { speed = spec.speed },
    _ENV[status] {
      characterHitEffectPrefab = spec.hit or "effects/character_hit",
      genericHitEffectPrefab = spec.miss or spec.hit or "effects/generic_hit",
      onCollided = call(".", "Expire"),
    },
    lifespan = 60 / spec.speed,
    -- In the hand it leaves no streak.
    onFired = concat(wire { mover .. ".OnFired", spec.fired }, { call(".", "SetEmitting", true) }),
    onPooledInstanceRestored = concat(wire { mover .. ".OnRestored", status .. ".OnRestored" }, { call(".", "SetEmitting", false) }),
    onPooledInstanceFreed = wire { mover .. ".OnExpired", status .. ".OnExpired" },
    spec.look,
    spec.extra,
  })
end

--- The ordinary shot of a staff or a spell book.
function projectiles.bolt(name, element, hit)
  return projectiles.flying(name, {
    mover = "MagicProjectileController", speed = 26, hit = hit,
    look = projectiles.orb_look(element, 0.16, p.motes(element, { rate = 4, perMetre = 1.5, radius = 0.1, speed = 0.3, life = { 0.25, 0.45 } })),
  })
end

function projectiles.bullet(name)
  return holder(name, {
    BulletStatus {
      collisionMask = STOPPED_BY, range = 70, collisionRadius = 0.15, raycastOffset = { 0, 0, 0.3 },
      characterHitEffectPrefab = "effects/character_hit", genericHitEffectPrefab = "effects/generic_hit",
      spawnHitEffectPrefab = "effects/muzzle",
    },
    instantFire = true,
    onFired = wire { "BulletStatus.OnFire" },
  })
end

--- A flying shot that only tells its skill what it meets.
--- `spec`: speed, look, radius, direction, and `driver`, the class name and fields of a further pooled part.
function projectiles.skill_shot(name, spec)
  args.check(spec, "projectiles.skill_shot", "driver radius speed direction look")
  local driver = spec.driver and spec.driver.class
  return holder(name, {
    SphereCollider { radius = spec.radius or 0.2, trigger = true },
    SkillProjectileController { speed = spec.speed, direction = spec.direction, onCollided = call(".", "Expire") },
    lifespan = 50 / spec.speed,
    onFired = wire { "SkillProjectileController.OnFired" },
    onPooledInstanceRestored = wire { "SkillProjectileController.OnRestored", driver and driver .. ".OnRestored" },
    onPooledInstanceFreed = wire {
      "SkillProjectileController.RaiseExpiredEvent", "SkillProjectileController.OnExpired", driver and driver .. ".OnExpired",
    },
    spec.look,
    driver and _ENV[driver](spec.driver.fields),
  })
end

--- An instant shot, which its skill sets off.
function projectiles.skill_bullet(name, spec)
  args.check(spec, "projectiles.skill_bullet", "radius penetrate muzzle")
  return holder(name, {
    SkillBulletController {
      collisionMask = STOPPED_BY, range = 60, collisionRadius = spec.radius or 0.2, raycastOffset = 0.3,
      penetrate = spec.penetrate, spawnHitEffectPrefab = spec.muzzle or "effects/muzzle",
    },
    lifespan = 0.2,
    onPooledInstanceRestored = wire { "SkillBulletController.OnRestored" },
    onPooledInstanceFreed = wire { "SkillBulletController.OnExpired" },
  })
end

--- A shot that falls straight down. `class` names the one of its `parts` that strikes.
function projectiles.falling(name, spec)
  args.check(spec, "projectiles.falling", "speed lifespan fired class parts")
  return holder(name, {
    ProjectileController { direction = { 0, -1, 0 }, speed = spec.speed },
    lifespan = spec.lifespan,
    onFired = wire { "ProjectileController.OnFired", spec.fired },
    onPooledInstanceRestored = wire { "ProjectileController.OnRestored", spec.class .. ".OnRestored" },
    onPooledInstanceFreed = wire { "ProjectileController.OnExpired", spec.class .. ".OnExpired" },
    spec.parts,
  })
end

return projectiles
