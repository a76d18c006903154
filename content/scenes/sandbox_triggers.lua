-- Walk-through triggers: experience, a plant to harvest, and a lamp that shows while the hero stands by it.

local P, stage = require "lib/palette", require "lib/sandbox/stage"

return scene "Sandbox_Triggers" {
  require "lib/game_scene" { id = "sandbox_triggers", testing = true },
  require "lib/scenery/daylight",
  stage.yard(60), stage.escape,
  stage.zone("Fixed Experience", { -4, 1, 6 }, { 2, 2, 2 }, AssignExperienceToPlayer { fixedXPAmount = true, xpAmount = 50 },
    stage.marker("Gold Post", { 0, -1, 0 }, P.gold)),
  stage.zone("Level Experience", { 0, 1, 6 }, { 2, 2, 2 }, AssignExperienceToPlayer { fixedXPAmount = false },
    stage.marker("Blue Post", { 0, -1, 0 }, P.sky)),
  stage.zone("Healing Plant", { 4, 1, 6 }, { 2, 2, 2 }, HealingPlant { onHarvest = call("Harvested", "SetActive", true) },
    stage.marker("Green Post", { 0, -1, 0 }, P.grass), object "Harvested" { active = false }),
  stage.zone("Pickup", { 8, 1, 6 }, { 2, 2, 2 }, GameObjectPickup { onHarvest = call("Taken", "SetActive", true) },
    stage.marker("Flame Post", { 0, -1, 0 }, P.flame), object "Taken" { active = false }),
  stage.zone("Locked Pickup", { 12, 1, 6 }, { 2, 2, 2 },
    GameObjectPickup { condition = 'Variable["SandboxPickupAllowed"] == true' },
    stage.marker("Ink Post", { 0, -1, 0 }, P.ink)),
  stage.zone("Lamp Zone", { 0, 1, 12 }, { 3, 2, 3 }, ActivateGameObject { prefabObject = ref "Lamp" },
    object "Lamp" { active = false, stage.marker("Lamp Post", { 0, -1, 0 }, P.flame) }),
  stage.zone("Collision Logger", { 0, 1, -6 }, { 2, 2, 2 }, TriggerCollisionTest {}),
}
