-- Bears, which run minds of their own (CreatureBrain) rather than a behaviour tree. `bears.bear(spec)` builds one from a
-- `name`, `level`, `stats`, `drops`, `looks` of lib/beasts, `scale`, `mind` (fields of CreatureBrain) and `boss` (the
-- parts that dress a boss: see below); `bears.controller(attack)` is the animator of every bear, with its strike.
local args = require "lib/args"
local beast, beasts, weapons = require "lib/ai/beast", require "lib/beasts", require "lib/weapons"
local p, rigs = require "lib/particles", require "lib/ai/rigs"
local skeleton = require("lib/skeletons/quadruped").bear

local bears = {}

bears.controller = require "lib/ai/bear_controller"

local STATS = { maxEnergy = 30, staggerChance = 25, staggerResistance = 60, criticalChance = 5, criticalDamage = 60 }
local MIND = {
  chaseLimit = "FromTarget", maxChaseDistance = 22, attackRange = 2.2, attackInterval = 2.6,
  walkSpeed = 1.1, runSpeed = 5, wanderRadius = 7, minWanderPause = 4, maxWanderPause = 9,
}
local SOUNDS = { attackGroup = "bear_attack", hitGroup = "bear_hit", dieGroup = "bear_die", walk = "bear_step",
                 run = "bear_step", weaponImpact = "bear_impact", creatureHit = "bear_hit" }

-- The dust that each foot raises, in the order of BossParticleController's ids: front left, front right, hind left,
-- hind right.
local FEET = { "LeftFrontFoot", "RightFrontFoot", "LeftHindFoot", "RightHindFoot" }

local function boss_parts(boss)
  args.check(boss, "bears.bear boss", "fireball damage sounds")
  local dust = map(FEET, function(foot)
    return object(foot .. " Dust") { ParticleSystem { playOnEnable = false, effect = p.effect {
      p.smoke(p.dust, { burst = 5, volume = "Circle", radius = 0.3, outward = { 1.6, 2.4 }, drag = 3, offset = { 0, 0.15, 0 },
                        size = { 0.45, 0.8 }, life = { 0.6, 1 } }),
    } } }
  end)
  return {
    BossParticleController {
      cameraShakeProfile = "GroundShake", minSpeedToShowEffects = 2,
      particleEffectSockets = map(FEET, function(foot) return ref(foot) end),
      particleEffects = map(FEET, function(foot) return ref(foot .. " Dust") end),
    },
    BossProjectile { fireballPrefab = boss.fireball, fireballDamage = boss.damage, fireballSocket = ref "MouthSocket" },
    CreatureAICustomDeath {},
    dust,
  }
end

function bears.bear(spec)
  args.check(spec, "bear", "name level stats drops looks scale mind boss controller")
  local sounds = spec.boss and with(SOUNDS, spec.boss.sounds) or SOUNDS
  return beast {
    name = spec.name, tag = "Enemy", layer = "Enemy", scale = spec.scale,
    mover = { radius = 0.7, height = 1.4, center = { 0, 0.7, 0 } },
    level = spec.level, faction = "Predator_ForestAnimal", stats = with(STATS, spec.stats), regen = 3,
    mind = {
      CreatureBrain(with(MIND, spec.mind or {})),
      StatusEffectCreatureAI { startSpeed = (spec.mind or {}).runSpeed or MIND.runSpeed },
      CreatureAIAudio(sounds),
      UnarmedAttackController { unarmedAttackTriggers = { ref "Maw" } },
      CreatureHeadIK { lookAtIK = ref "Model", smoothing = 2 },
      require "lib/ai/harness",
    },
    drops = spec.drops, height = 1.3, hitbox = { height = 1.5, radius = 0.7, length = 2.2 }, marker = 1.9,
    extra = spec.boss and boss_parts(spec.boss),
    controller = spec.controller or "controllers/bear", look_at = 0.6, reach = 0.35,
    body = beasts.bear(spec.looks or {}),
    bones = skeleton:objects { MouthSocket = { weapons.body_part("Maw", "maul", 0.6) } },
    ai = { rigs.creature_mind { eye_height = 1, near_range = 6, rotation_speed = 200 }, PerceptionEntity { height = 0.9 } },
  }
end

return bears
