local projectiles = require "lib/projectiles"

return projectiles.bullet("Bullet")
