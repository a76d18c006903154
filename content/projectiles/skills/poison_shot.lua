local projectiles, p = require "lib/projectiles", require "lib/particles"

local fumes = p.smoke(p.venom, { perMetre = 3, size = { 0.25, 0.4 }, speed = 0.2, life = { 0.5, 0.8 } })

return projectiles.flying("Poison Shot", { speed = 36, look = projectiles.arrow_look(p.venom, fumes) })
