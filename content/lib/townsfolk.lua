-- A villager who stands about and can be talked to:
--
--   townsfolk {
--     name = "Mira", position = { ... }, yaw = 90, looks = { see lib/looks },
--     conversation = "Mira", mode = "OnUse",        -- or "OnTrigger", "AutoTriggerFirstTime"; reach = 2.5
--     bark = "Hal",                                  -- a group of barks, for the interact key; with a conversation
--                                                    -- too, that must start by itself
--     mind = { canWander = true, wanderRadius = 6 },  -- one who goes about the village, and runs from danger;
--                                                    -- without `canWander` or `canPatrol` it keeps to its post
--     voice = "low",                                 -- "low", "high" or "child": its last breath
--   }
--
-- The figure is the fighters' humanoid with the bandits' animator. Without a mind it stands idle.

local looks, humanoid = require "lib/looks", require "lib/skeletons/humanoid"
local fighter, rigs = require "lib/fighter", require "lib/ai/rigs"

local MODEL = object "Model" {
  Animator { controller = "controllers/bandit" },
  AnimationEventRelay {},
  AvatarPrefabSettings { model = ref ".", mouthSocket = ref "MouthSocket", weaponSockets = map(humanoid.sockets, function(socket) return ref(socket.name) end) },
  humanoid:objects(),
}

-- Working clothes: no helmet, shoulder plates or gauntlets, which also keeps a crowded square cheap to draw.
local PLAIN = { "helmet", "shoulders", "gloves" }

-- A townsperson is hurt like anybody, but never fights back: it runs.
local function mind(spec)
  if not spec.mind then return false end
  return {
    CharacterMover { radius = 0.35 },
    GenericCharacter { level = 1, faction = "TownNPC", stats = { maxHealth = 40, armor = 5 } },
    CombatController {},
    HealthAndEnergyRegen { healthRegenRateOutsideCombat = 3 },
    AIControllerPassive {},
    AIAudioControllerPassive { dieGroup = "villager_die_" .. (spec.voice or "low") },
    AIAvatarBridge {},
    fighter.parts { dissolve = "Disable" },
    object "AI" { rigs.townsfolk(spec.mind), PerceptionEntity {} },
  }
end

return function(spec)
  local talk = {
    spec.conversation and ConversationBridge {
      conversation = spec.conversation, actorName = spec.actor or spec.conversation, interactionMode = spec.mode or "OnUse",
    } or false,
    spec.bark and BarkBridge { barks = spec.bark } or false,
  }
  return object(spec.name) {
    position = spec.position, rotation = { 0, spec.yaw or 0, 0 }, scale = spec.scale,
    ActorName { overrideName = spec.title or spec.name },
    RuntimeAvatarGenerator { recipe = looks.recipe(with({ without = PLAIN }, with(spec.looks or {}, { model = MODEL }))) },
    (spec.conversation or spec.bark) and SphereCollider { center = { 0, 1, 0 }, radius = spec.reach or 2.5, trigger = true } or false,
    talk,
    ConversantsFaceEachOther {},
    LipSyncBridge {},
    mind(spec),
    spec.extra or false,
  }
end
