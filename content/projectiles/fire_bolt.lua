local projectiles, p = require "lib/projectiles", require "lib/particles"

return projectiles.bolt("Fire Bolt", p.fire, "effects/fire_hit")
