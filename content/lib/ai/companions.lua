-- Builds a swordsman of the valley who can join the hero's party by talk:
--
--   companion {
--     id = "edric", name = "Edric", title = "Sergeant Edric",   -- the id is kept in saves: never change it
--     conversation = "Edric", position = { ... }, yaw = 90,     -- the talk that recruits and dismisses it
--     level = 3, stats = { ... }, looks = { see lib/looks }, sword = "knights_sword", shield = "heater_shield",
--     memory = { runSpeed = 5 },                                -- where its mind differs from lib/ai/rigs
--   }
--
-- It keeps, across saves and visits, whether it follows the hero and where it stands. It never dissolves: it lies
-- where it fell until the hero's fight is over, and then gets up.
local args = require "lib/args"
local fighter, items, looks = require "lib/fighter", require "lib/items", require "lib/looks"
local humanoid, rigs = require "lib/skeletons/humanoid", require "lib/ai/rigs"

local STROKES = { "slash", "backhand", "overhead" }
local HIT_REACTIONS = AnimationSyncLookup { keys = STROKES, values = { 2, 1, 0 } }
local BLOCKS = AnimationSyncLookup { keys = STROKES, values = { 0, 1, 2 } }

local STATS = { maxEnergy = 60, energyRegenRate = 4, blockReduction = 75, staggerChance = 20, criticalChance = 5, criticalDamage = 40 }

local MODEL = object "Model" {
  Animator { controller = "controllers/companion" },
  AnimationEventRelay {},
  AvatarPrefabSettings {
    model = ref ".", mouthSocket = ref "MouthSocket",
    weaponSockets = map(humanoid.sockets, function(socket) return ref(socket.name) end),
  },
  humanoid:objects(),
}

return function(spec)
  args.check(spec, "companion", "id name title conversation position yaw level stats looks sword shield memory")
  local voice = spec.looks.gender or "male"
  return object(spec.name) {
    tag = "Companion", layer = "Companion", position = spec.position, rotation = { 0, spec.yaw or 0, 0 },
    GameObjectSerializer { id = spec.id, keepTransform = true },
    CharacterMover { radius = 0.4 },
    GenericCharacter { level = spec.level, faction = "Companion", stats = with(STATS, spec.stats) },
    ActorName { overrideName = spec.title },
    AICombatController {},
    HealthAndEnergyRegen { healthRegenRateOutsideCombat = 6, energyRegenRateOutsideCombat = 12 },
    RuntimeAvatarGenerator { recipe = looks.recipe(with(spec.looks, { model = MODEL })) },
    AIAvatarBridge {},
    AIControllerCompanionMelee {
      swordItemID = items.id[spec.sword], shieldItemID = spec.shield and items.id[spec.shield],
      attackToHitLookup = HIT_REACTIONS, attackToBlockLookup = BLOCKS,
    },
    AIAudioController {
      sheatheGroup = "sheathe", unsheatheGroup = "unsheathe",
      tauntGroup = voice .. "_taunt", hitGroup = voice .. "_hit", dieGroup = voice .. "_die",
    },
    require "lib/ai/harness",
    fighter.parts { dissolve = false },
    object "attack_marker" { position = { 0, 0, 1.2 } },
    -- Close enough to be asked only by one who walks right up to it, and not from beside the hero as it follows him,
    -- where it would keep the interact key from his horse or a chest.
    SphereCollider { center = { 0, 1, 0 }, radius = 0.9, trigger = true },
    ConversationBridge { conversation = spec.conversation, actorName = spec.conversation, interactionMode = "OnUse" },
    ConversantsFaceEachOther {},
    LipSyncBridge {},
    object "AI" { rigs.companion(spec.memory), PerceptionEntity {} },
  }
end
