-- The agents of fighters. Each builder takes the values of working memory in which a character differs from its kind.
local R = {}

local function sensors(options)
  local sight = {
    layers = options.layers or { "Player", "Companion" },
    sightMask = { "Default", "Ground" },
    eyeHeight = options.eye_height,
  }
  local sight_kind = options.kind or VisualSensor
  return {
    sight_kind(with(sight, { name = "VisualSensor", range = options.range or 16, fieldOfView = 160, nearRange = options.near_range })),
    VisualSensor(with(sight, { name = "AlertSensor", range = (options.range or 16) + 8 })),
  }
end

-- Root motion moves the body at the velocity that the motor tells the animator, and the motor turns it. `extra` are
-- more parameters that it forwards.
local function motor(rotation_speed, extra)
  return RuntimeAvatarMotor {
    rotationSpeed = rotation_speed,
    closeEnoughAngle = 8,
    maxHeightOffset = 2.5,
    overrideRootRotation = true,
    forwardedParameters = concat({
      { parameterName = "MoveVertical", motorField = "VelocityZ", dampTime = 0.1 },
      { parameterName = "MoveHorizontal", motorField = "VelocityX", dampTime = 0.1 },
    }, extra or {}),
  }
end

local MELEE = {
  walkSpeed = 1.5, circleSpeed = 1.5, runSpeed = 4.4,
  attackRange = 1.8, attackInterval = 2.4,
  blockChance = 25, dodgeChance = 8, blockStaminaCost = 15,
  maxFollowDistance = 32, wanderRadius = 6,
}

function R.melee(memory)
  return AIRig {
    tree = "trees/melee",
    memory = with(MELEE, memory or {}),
    modules = { AIEnemyMeleeCombatModule {}, AISharedMovementModule {}, AISharedStatusModule {} },
    sensors = sensors { eye_height = 1.6, near_range = 4 },
    motor = motor(420),
    animator = RuntimeAvatarAnimator {},
  }
end

-- Those who fight from afar see further, keep their distance, and shoot as often as `shotInterval` says once the
-- opponent is within `shotRange`. One who comes closer than `tooClose` is backed away from, or dodged.
local SHOOTER = {
  walkSpeed = 1.5, runSpeed = 4.2,
  shotRange = 20, keepDistance = 10, tooClose = 5, shotInterval = 2.6,
  dodgeChance = 45, dodgeCooldown = 3,
  maxFollowDistance = 36, wanderRadius = 6,
}

local function shooter(module, defaults)
  return function(memory)
    return AIRig {
      tree = "trees/ranged",
      memory = with(with(SHOOTER, defaults), memory or {}),
      modules = { module, AISharedMovementModule {}, AISharedStatusModule {} },
      sensors = sensors { eye_height = 1.6, near_range = 5, range = 22 },
      motor = motor(420),
      animator = RuntimeAvatarAnimator {},
    }
  end
end

R.ranged = shooter(AIEnemyRangedCombatModule {}, {})
-- A spell flies slower than an arrow, so casters stand closer.
R.magic = shooter(AIEnemyMagicCombatModule {}, { shotRange = 16, keepDistance = 8, shotInterval = 3 })

-- Companions keep up with a running hero, and look out for whoever would fight him.
local COMPANION = {
  walkSpeed = 1.6, circleSpeed = 1.5, runSpeed = 5,
  attackRange = 1.8, attackInterval = 2,
  blockChance = 35, blockStaminaCost = 15,
  maxFollowDistance = 22,
}

function R.companion(memory)
  return AIRig {
    tree = "trees/companion",
    memory = with(COMPANION, memory or {}),
    modules = { AICompanionMeleeCombatModule {}, AICompanionFollowModule {}, AISharedMovementModule {}, AISharedStatusModule {} },
    sensors = sensors { eye_height = 1.6, near_range = 6, layers = { "Enemy" } },
    motor = motor(420),
    animator = RuntimeAvatarAnimator {},
  }
end

-- Townsfolk keep an eye on outlaws and beasts as well as on the hero.
local TOWNSFOLK = {
  walkSpeed = 1.2, runSpeed = 4.2, panickedDuration = 6, safeDistance = 18, alarmRadius = 14, wanderRadius = 5,
}

function R.townsfolk(memory)
  return AIRig {
    tree = "trees/townsfolk",
    memory = with(TOWNSFOLK, memory or {}),
    modules = { AIPassiveCombatModule {}, AISharedMovementModule {}, AISharedStatusModule {} },
    sensors = sensors { eye_height = 1.5, near_range = 4, layers = { "Player", "Companion", "Enemy" } },
    motor = motor(360),
    animator = RuntimeAvatarAnimator {},
  }
end

local CREATURE = {
  walkSpeed = 1.2, circleSpeed = 3, runSpeed = 6.2,
  attackRange = 2.5, attackInterval = 2.2,
  canFlee = true, fleeChance = 50, fleeCooldown = 2, panicDuration = 6,
  maxFollowDistance = 40, wanderRadius = 8,
}

R.CREATURE_SPEEDS = { "walkSpeed", "circleSpeed", "runSpeed" }

function R.aggressive_creature(memory)
  return AIRig {
    tree = "trees/aggressive_creature",
    memory = with(CREATURE, memory or {}),
    modules = {
      CreatureAggressiveCombatModule {}, CreatureAggressiveAnimationModule {},
      CreatureSharedMovementModule {}, CreatureSharedStatusModule {},
    },
    -- Game animals as well as the hero.
    sensors = sensors { eye_height = 0.9, near_range = 8, layers = { "Player", "Companion", "Animal" } },
    motor = motor(360),
  }
end

-- A creature with a mind of its own (CreatureBrain on its root) borrows only the senses and legs of a rig.
function R.creature_mind(options)
  return AIRig {
    modules = { CreatureBrainStep {} },
    -- Its sight is named apart from the fighters' own, though it sees the same.
    sensors = sensors { kind = ExtendedAIDetection, eye_height = options.eye_height, near_range = options.near_range },
    motor = motor(options.rotation_speed),
  }
end

-- Game animals see all round. They keep watch on whatever is in view, run from enemies (wolves) and from
-- whoever hurts them, and from anyone at all who comes within `senses.shy` metres; they run until they are
-- `safeDistance` away and calm. Each bolt is some `dash` metres, in a direction that swerves.
local PREY = {
  walkSpeed = 1.2, runSpeed = 6.4, dash = 12, freezeChance = 0, safeDistance = 32, panicDuration = 6, wanderRadius = 10,
}

R.PREY_SPEEDS = { "walkSpeed", "runSpeed" }

--- `senses` has the `eye_height` and the `shy` distance.
function R.passive_creature(memory, senses)
  local sight = { layers = { "Player", "Companion", "Enemy" }, sightMask = { "Default", "Ground" }, eyeHeight = senses.eye_height }
  return AIRig {
    tree = "trees/passive_creature",
    memory = with(PREY, memory or {}),
    modules = {
      CreaturePassiveCombatModule {}, CreaturePassiveAnimationModule {},
      CreatureSharedMovementModule {}, CreatureSharedStatusModule {},
    },
    sensors = {
      VisualSensor(with(sight, { name = "VisualSensor", range = 26, fieldOfView = 360 })),
      VisualSensor(with(sight, { name = "ShySensor", range = senses.shy, fieldOfView = 360 })),
    },
    motor = motor(480, { { parameterName = "MoveInput", motorField = "VelocityZ", dampTime = 0.1 } }),
  }
end

return R
