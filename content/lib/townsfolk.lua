-- A villager who stands about and can be talked to:
--
--   townsfolk {
--     name = "Mira", position = { ... }, yaw = 90, looks = { see lib/looks },
--     conversation = "Mira", mode = "OnUse",        -- or "OnTrigger", "AutoTriggerFirstTime"; reach = 2.5
--     bark = "Hal",                                  -- a group of barks, for the interact key; with a conversation
--                                                    -- too, that must start by itself
--   }
--
-- The figure is the fighters' humanoid with the bandits' animator, standing idle; it carries no mind yet.

local looks, humanoid = require "lib/looks", require "lib/skeletons/humanoid"

local MODEL = object "Model" {
  Animator { controller = "controllers/bandit" },
  AnimationEventRelay {},
  AvatarPrefabSettings { model = ref ".", mouthSocket = ref "MouthSocket", weaponSockets = map(humanoid.sockets, function(socket) return ref(socket.name) end) },
  humanoid:objects(),
}

-- Working clothes: no helmet, shoulder plates or gauntlets, which also keeps a crowded square cheap to draw.
local PLAIN = { "helmet", "shoulders", "gloves" }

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
    SphereCollider { center = { 0, 1, 0 }, radius = spec.reach or 2.5, trigger = true },
    talk,
    ConversantsFaceEachOther {},
    LipSyncBridge {},
    spec.extra or false,
  }
end
