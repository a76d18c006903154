-- What every outlaw of the humanoid kind has, whatever it fights with: a generated figure, its character, voice,
-- squad, loot and hit parts, and an agent. lib/ai/bandits and lib/ai/shooters give it its weapons and mind.
local fighter, looks, loot = require "lib/fighter", require "lib/looks", require "lib/loot"
local humanoid = require "lib/skeletons/humanoid"

local O = {}

O.STATS = { maxEnergy = 45, energyRegenRate = 3, blockReduction = 70, staggerChance = 25, criticalChance = 3, criticalDamage = 40 }

--- The figure's template under `controller`, with the `limbs` of lib/skeletons/humanoid. One that `aims` bends its
--- upper body towards what it shoots at.
function O.model(controller, limbs, aims)
  local aiming = aims and { defaultAimTransform = ref "AimPoint", defaultAimAxis = { 0, 0, 1 }, aimTransforms = { ref "AimPoint" } }
  return object "Model" {
    Animator { controller = controller },
    AnimationEventRelay {},
    aims and AimIK { weight = 0 } or false,
    AvatarPrefabSettings(with({
      model = ref ".", mouthSocket = ref "MouthSocket",
      weaponSockets = map(humanoid.sockets, function(socket) return ref(socket.name) end),
    }, aiming or {})),
    humanoid:objects(limbs),
  }
end

--- `spec` as lib/ai/bandits takes it; `kind` has the `model`, the `controller`, the `rig`, what happens `onDead`, and
--- `extras` beside the controller.
function O.body(spec, kind)
  local voice = spec.looks.gender or "male"
  return object(spec.name) {
    tag = "Enemy", layer = "Enemy", scale = spec.scale,
    CharacterMover { radius = 0.4 },
    GenericCharacter { level = spec.level, faction = "Bandit", stats = with(O.STATS, spec.stats), onDead = kind.onDead },
    ActorName { overrideName = spec.name },
    AICombatController {},
    HealthAndEnergyRegen { healthRegenRateOutsideCombat = 4, energyRegenRateOutsideCombat = 10 },
    RuntimeAvatarGenerator { recipe = looks.recipe(with(spec.looks, { model = kind.model })) },
    AIAvatarBridge {},
    kind.controller,
    AIAudioController {
      sheatheGroup = "sheathe", unsheatheGroup = "unsheathe",
      tauntGroup = voice .. "_taunt", hitGroup = voice .. "_hit", dieGroup = voice .. "_die",
    },
    kind.extras or false,
    SquadMember {},
    require "lib/ai/harness",
    loot.drops(spec.drops),
    spec.ragdoll and fighter.ragdoll() or false,
    fighter.parts { dissolve = "Destroy" },
    object "attack_marker" { position = { 0, 0, 1.2 } },
    object "AI" { kind.rig, PerceptionEntity {} },
  }
end

return O
