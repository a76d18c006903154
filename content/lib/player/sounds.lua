-- The components that give the hero a voice and footsteps.
local casts = require "lib/skill_casts"

local VOICES = {
  Jump = "jump", Attack = "attack", Hit = "hit", Die = "die", Idle = "idle", CombatStance = "ready", Run = "run",
  HorseMount = "mount", HorseRidingIdle = "ride_idle", HorseRidingGallop = "ride_gallop",
}

local groups = {}
for event, name in pairs(VOICES) do
  groups["OnPlay" .. event .. "Sound"] = { male = "male_" .. name, female = "female_" .. name }
end
for _, skill in pairs(casts.by_name) do
  local name = "skill_" .. skill.name:gsub("(%l)(%u)", "%1_%2"):lower()
  groups[skill.sound] = { male = name .. "_male", female = name .. "_female" }
end

local function steps(surface, layers)
  return { soundGroup = "step_" .. surface, leftFootVariation = "left", rightFootVariation = "right", layerFilter = layers }
end

return {
  PlayerAudioController {
    genderedGroups = groups, landingGroup = "landing", sheatheGroup = "sheathe", unsheatheGroup = "unsheathe",
    waterExitGroup = "water_exit", underWaterEnterGroup = "underwater_enter", underWaterExitGroup = "underwater_exit",
    waterSwimGroup = "swim_loop", underWaterSwimGroup = "underwater_loop",
  },
  FootstepsController {
    allowFootsteps = true, filterType = "Layer", surfaceMask = { "Default", "Ground" }, registerTriggers = false,
    groundFootsteps = { steps("grass", { "Ground" }), steps("stone", { "Default" }) }, waterFootsteps = steps "water",
  },
}
