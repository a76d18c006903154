-- The two of the village who will go along with the hero: the old sergeant of the valley watch by the well, and the
-- miller's daughter on the road to the mill. Each joins him when asked, and goes home when told.

local at, land = require "lib/valley/places", require("lib/valley/scenery").land
local toward = require("lib/scenery/landscape").toward
local companion = require "lib/ai/companions"

local function post(heading, distance)
  return { position = land.position(toward(at.village, heading, distance), 0.02), yaw = heading + 180 }
end

return object "Companions" {
  companion(with(post(62, 12.5), {
    id = "edric", name = "Edric", title = "Sergeant Edric", conversation = "Edric", level = 3,
    stats = { maxHealth = 150, armor = 35, physicalDamage = { min = 16, max = 22 } },
    sword = "knights_sword", shield = "heater_shield",
    looks = { suit = "sergeant", without = { "helmet", "gloves", "shoulders" }, beard = "short", hair = "short", hair_color = 6, tone = 3, body = "strong", brows = "stern" },
  })),
  companion(with(post(262, 12.5), {
    id = "brenna", name = "Brenna", title = "Brenna of the Mill", conversation = "Brenna", level = 3,
    stats = { maxHealth = 120, armor = 25, physicalDamage = { min = 14, max = 20 }, criticalChance = 12 },
    sword = "short_sword", shield = "oakheart",
    memory = { attackInterval = 1.6, blockChance = 25 },
    looks = {
      gender = "female", suit = "wayfarer", without = { "helmet", "shoulders", "gloves" },
      hair = "braids", hair_color = 2, tone = 2, body = "lean", face = "sharp", marking = "freckles",
    },
  })),
}
