-- Builds a sword-and-shield outlaw:
--
--   bandit {
--     name = "Bandit", level = 1, stats = { ... }, drops = { see lib/loot }, looks = { see lib/looks },
--     sword = "bandit_sabre", shield = "wooden_shield",   -- keys of lib/items; the shield may be left out
--     memory = { attackInterval = 2 },                    -- where its mind differs from lib/ai/rigs
--     scale = 1.1, ragdoll = true,                        -- with `ragdoll` it is flung down instead of sinking
--   }
local args = require "lib/args"
local fighter, items, looks, loot = require "lib/fighter", require "lib/items", require "lib/looks", require "lib/loot"
local humanoid, rigs = require "lib/skeletons/humanoid", require "lib/ai/rigs"

local STROKES = { "slash", "backhand", "overhead" }
local HIT_REACTIONS = AnimationSyncLookup { keys = STROKES, values = { 2, 1, 0 } }
local BLOCKS = AnimationSyncLookup { keys = STROKES, values = { 0, 1, 2 } }

local STATS = { maxEnergy = 45, energyRegenRate = 3, blockReduction = 70, staggerChance = 25, criticalChance = 3, criticalDamage = 40 }

local function model(limbs)
  return object "Model" {
    Animator { controller = "controllers/bandit" },
    AnimationEventRelay {},
    AvatarPrefabSettings {
      model = ref ".", mouthSocket = ref "MouthSocket",
      weaponSockets = map(humanoid.sockets, function(socket) return ref(socket.name) end),
    },
    humanoid:objects(limbs),
  }
end

local MODEL, RAGDOLL_MODEL = model(), model(fighter.ragdoll_limbs())

-- A corpse must not catch the shots meant for the living. A ragdoll has no clip to groan or to disarm its sword.
local function on_dead(ragdoll)
  if not ragdoll then return call("Hitbox", "SetActive", false) end
  return { call(".", "OnPlayDieSound"), call(".", "OnDisableSwordCollision", 1) }
end

return function(spec)
  args.check(spec, "bandit", "name level stats drops looks sword shield memory scale ragdoll")
  local voice = spec.looks.gender or "male"
  return object(spec.name) {
    tag = "Enemy", layer = "Enemy", scale = spec.scale,
    CharacterMover { radius = 0.4 },
    GenericCharacter { level = spec.level, faction = "Bandit", stats = with(STATS, spec.stats), onDead = on_dead(spec.ragdoll) },
    ActorName { overrideName = spec.name },
    AICombatController {},
    HealthAndEnergyRegen { healthRegenRateOutsideCombat = 4, energyRegenRateOutsideCombat = 10 },
    RuntimeAvatarGenerator { recipe = looks.recipe(with(spec.looks, { model = spec.ragdoll and RAGDOLL_MODEL or MODEL })) },
    AIAvatarBridge {},
    AIControllerMelee {
      swordItemID = items.id[spec.sword], shieldItemID = spec.shield and items.id[spec.shield],
      attackToHitLookup = HIT_REACTIONS, attackToBlockLookup = BLOCKS,
    },
    AIAudioController {
      sheatheGroup = "sheathe", unsheatheGroup = "unsheathe",
      tauntGroup = voice .. "_taunt", hitGroup = voice .. "_hit", dieGroup = voice .. "_die",
    },
    SquadMember {},
    require "lib/ai/harness",
    loot.drops(spec.drops),
    spec.ragdoll and fighter.ragdoll() or false,
    fighter.parts { dissolve = "Destroy" },
    object "attack_marker" { position = { 0, 0, 1.2 } },
    object "AI" { rigs.melee(spec.memory), PerceptionEntity {} },
  }
end
