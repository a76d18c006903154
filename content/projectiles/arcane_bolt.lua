local projectiles, p = require "lib/projectiles", require "lib/particles"

return projectiles.bolt("Arcane Bolt", p.arcane, "effects/arcane_hit")
