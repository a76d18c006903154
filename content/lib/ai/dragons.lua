-- Builds a dragon from a `name`, `level`, `stats`, `drops` and `memory` as in lib/ai/bandits, the colours `looks` of
-- lib/beasts, and the damage of its `fire` { breath, ball }.
local args = require "lib/args"
local beasts, fighter, loot, weapons = require "lib/beasts", require "lib/fighter", require "lib/loot", require "lib/weapons"
local skeleton = require("lib/skeletons/quadruped").dragon

local STATS = {
  maxEnergy = 100, spellPower = 10, staggerChance = 40, staggerResistance = 80, criticalChance = 5, criticalDamage = 50,
  armor = 30, magicResistance = 20, fireResistance = 90, stunResistance = 90,
}

-- What its tree reads: how it moves, where it may go, and how it spaces out its special attacks.
local MEMORY = {
  walkSpeed = 2, runSpeed = 5, turnWalkSpeed = 0.3,
  biteMin = 3.5, biteMax = 7.5, tailMin = 4, tailMax = 9.5, attackInterval = 1.2,
  maxFollowDistance = 45, wanderRange = 30,
  sleepOnStart = true, canSleep = true,
  specialAttackHealthFreq = 10, changeTargetHealthFreq = 5, nextSpecial = 0,
}

local function sensors()
  -- Outlaws who stray into its lair are its prey as much as the hero is.
  local sight = { layers = { "Player", "Companion", "Enemy" }, sightMask = { "Default", "Ground" }, eyeHeight = 4.2 }
  return {
    VisualSensor(with(sight, { name = "VisualSensor", range = 26, fieldOfView = 200, nearRange = 12 })),
    VisualSensor(with(sight, { name = "AlertSensor", range = 40, fieldOfView = 360 })),
  }
end

local function ring(slots, distance)
  return { numberOfSlots = slots, radius = 360 - 360 / slots, distance = distance }
end

local function dust(name)
  return object(name) { ParticleSystem { effect = "particles/dragon_step", playOnEnable = false } }
end

return function(spec)
  args.check(spec, "dragon", "name level stats drops looks memory fire")
  local fire = spec.fire or { breath = 30, ball = 55 }
  return object(spec.name) {
    tag = "Enemy", layer = "Enemy",
    CharacterMover { radius = 1.5, height = 3.6, center = { 0, 1.8, 0 } },
    GenericCharacter { level = spec.level, faction = "Predator_Dragon", stats = with(STATS, spec.stats) },
    ActorName { overrideName = spec.name },
    CombatController {},
    DragonController {
      fireBreathDamage = fire.breath, fireballDamage = fire.ball,
      fireBreathPrefab = "effects/dragon_fire_breath", fireballPrefab = "projectiles/dragon_fireball",
      fireBreathSocket = ref "FireSocket", fireballSocket = ref "FireSocket", unarmedAttackController = ref ".",
    },
    UnarmedAttackController { unarmedAttackTriggers = { ref "Jaws", ref "Tail Spikes" } },
    CreatureHeadIK { lookAtIK = ref "Model", smoothing = 1.5 },
    DragonAudioController {
      attackGroup = "dragon_attack", fireBreathGroup = "dragon_fire_breath", hitGroup = "dragon_hit", dieGroup = "dragon_die",
      specialAttackGroup = "dragon_roar", specialShakeAttackGroup = "dragon_stomp",
    },
    DragonParticleController {
      cameraShakeProfile = "GroundShake", minSpeedToShowEffects = 1,
      particleEffectSockets = { ref "LeftFrontFoot", ref "RightFrontFoot", ref "LeftHindFoot", ref "RightHindFoot" },
      particleEffects = { ref "Dust FL", ref "Dust FR", ref "Dust BL", ref "Dust BR" },
    },
    AttackHarness { attackSlots = ring(6, 2.6), flankingSlots = ring(10, 10) },
    loot.drops(spec.drops),
    fighter.parts { height = 4, hitbox = false, dissolve = "Disable" },
    fighter.hitbox { height = 3.4, radius = 1.5, length = 8 },
    object "attack_marker" { position = { 0, 0, 5.2 } },
    dust "Dust FL", dust "Dust FR", dust "Dust BL", dust "Dust BR",
    object "Model" {
      Animator { controller = "controllers/dragon" },
      AnimationEventRelay {},
      LookAtIK { weight = 0.8, headWeight = 0, bodyWeight = 0 },
      QuadrupedGrounder { reach = 0.6 },
      beasts.dragon(spec.looks or {}),
      skeleton:objects {
        MouthSocket = { weapons.body_part("Jaws", "bite", 1.3), object "FireSocket" { rotation = { 12, 0, 0 } } },
        Tail4 = { weapons.body_part("Tail Spikes", "tail", 1.8) },
      },
    },
    object "AI" {
      AIRig {
        tree = "trees/dragon",
        memory = with(MEMORY, spec.memory or {}),
        modules = { DragonCombatModule {}, DragonAnimationModule {}, CreatureSharedMovementModule {}, CreatureSharedStatusModule {} },
        sensors = sensors(),
        motor = RuntimeAvatarMotor {
          rotationSpeed = 70, closeEnoughAngle = 10, maxHeightOffset = 3, overrideRootRotation = true,
          forwardedParameters = {
            { parameterName = "MoveVertical", motorField = "VelocityZ", dampTime = 0.2 },
            { parameterName = "MoveHorizontal", motorField = "VelocityX", dampTime = 0.2 },
            { parameterName = "RotationSpeed", motorField = "RotationSpeed", dampTime = 0.2 },
          },
        },
      },
      PerceptionEntity { height = 2.5 },
    },
  }
end
