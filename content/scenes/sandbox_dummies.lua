-- A practice dummy that falls and stands up again, and one that only names its attacker.

local P, S, stage = require "lib/palette", require "lib/shapes", require "lib/sandbox/stage"

local function post(color)
  return S.mesh { S.box { position = { 0, 0.9, 0 }, size = { 0.5, 1.8, 0.5 }, color = color },
                  S.box { position = { 0, 1.3, 0 }, size = { 1.4, 0.2, 0.2 }, color = color } }
end

return scene "Sandbox_Dummies" {
  require "lib/game_scene" { id = "sandbox_dummies", testing = true },
  require "lib/scenery/daylight",
  stage.yard(60), stage.escape,
  object "Training Dummy" {
    position = { 0, 0, 6 }, tag = "Enemy", layer = "Enemy",
    CharacterMover { radius = 0.4 },
    GenericCharacter { level = 1, faction = "Bandit", stats = { maxHealth = 200, maxEnergy = 10 } },
    MeshRenderer { mesh = post(P.wood) },
    TrainingDummy {
      character = ref ".", renderer = ref ".", resurectDelay = 4,
      normalMaterial = Material { color = P.wood }, combatMaterial = Material { color = P.flame },
    },
    object "Sight" {
      layer = "Interactable", SphereCollider { radius = 8, trigger = true },
      TrainingDummySight { onSightEnter = call("Training Dummy", "OnPlayerInSight"), onSightExit = call("Training Dummy", "OnPlayerOutOfSight") },
    },
  },
  object "Target Dummy" {
    position = { 4, 0, 6 }, static = true,
    MeshRenderer { mesh = post(P.stone) },
    TargetDummy { attacker = false },
  },
}
