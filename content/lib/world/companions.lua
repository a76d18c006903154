-- Who will go along with the hero beyond the High Pass: Sigrun, a sellsword between contracts, who waits on the south
-- side of Aldmere's square. She belongs to the world rather than to the town's tile, so that she stays with the hero on the
-- road when the tile she came from is gone, and keeps to her post while he is away.

local at, world = require "lib/world/places", require "lib/world/land"
local toward = require("lib/scenery/landscape").toward
local companion = require "lib/ai/companions"

local HEADING, DISTANCE = 160, 12

local post = toward(at.town, HEADING, DISTANCE)

return companion {
  id = "sigrun", name = "Sigrun", title = "Sigrun the Sellsword", conversation = "Sigrun", level = 8,
  position = { post[1], world.height(post[1], post[2]) + 0.05, post[2] }, yaw = HEADING + 180,
  stats = { maxHealth = 320, armor = 90, physicalDamage = { min = 20, max = 27 }, criticalChance = 10 },
  sword = "knights_sword", shield = "oakheart", memory = { attackInterval = 1.4, blockChance = 30 },
  looks = {
    gender = "female", suit = "steel", without = { "helmet" },
    hair = "braids", hair_color = 1, tone = 3, body = "strong", face = "sharp", brows = "stern",
  },
}
