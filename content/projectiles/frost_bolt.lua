local projectiles, p = require "lib/projectiles", require "lib/particles"

return projectiles.bolt("Frost Bolt", p.ice, "effects/frost_hit")
