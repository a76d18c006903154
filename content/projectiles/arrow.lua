local projectiles = require "lib/projectiles"

return projectiles.flying("Arrow", { speed = 42, look = projectiles.arrow_look() })
