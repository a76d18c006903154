local projectiles = require "lib/projectiles"

return projectiles.skill_bullet("Blast", { radius = 0.3 })
