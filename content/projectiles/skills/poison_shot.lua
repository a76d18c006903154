local projectiles, p = require "lib/projectiles", require "lib/particles"

local fumes = p.smoke(p.poison, { perMetre = 2.5, size = { 0.2, 0.35 }, speed = 0.2, life = { 0.4, 0.7 } })

return projectiles.flying("Poison Shot", { speed = 36, look = projectiles.arrow_look(p.poison, fumes) })
