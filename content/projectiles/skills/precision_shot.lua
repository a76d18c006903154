local projectiles = require "lib/projectiles"

return projectiles.skill_bullet("Precision Shot", {})
