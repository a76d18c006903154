local projectiles = require "lib/projectiles"

return projectiles.skill_bullet("Incinerate", { radius = 0.35, penetrate = true, muzzle = "effects/skills/incinerate_muzzle" })
