-- A villager who stands about and can be talked to:
--
--   townsfolk {
--     name = "Mira", position = { ... }, yaw = 90, looks = { see lib/looks },
--     conversation = "Mira", mode = "OnUse",        -- or "OnTrigger", "AutoTriggerFirstTime"; reach = 3
--     bark = "Pip",                                  -- instead of a conversation: a group of barks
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

return function(spec)
  local talk = spec.bark
    and BarkBridge { barks = spec.bark }
    or ConversationBridge { conversation = spec.conversation, actorName = spec.actor or spec.conversation, interactionMode = spec.mode or "OnUse" }
  return object(spec.name) {
    position = spec.position, rotation = { 0, spec.yaw or 0, 0 }, scale = spec.scale,
    ActorName { overrideName = spec.title or spec.name },
    RuntimeAvatarGenerator { recipe = looks.recipe(with(spec.looks or {}, { model = MODEL })) },
    SphereCollider { center = { 0, 1, 0 }, radius = spec.reach or 3, trigger = true },
    talk,
    ConversantsFaceEachOther {},
    LipSyncBridge {},
    spec.extra or false,
  }
end
