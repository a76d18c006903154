local projectiles, p = require "lib/projectiles", require "lib/particles"

local flames = p.flames(p.fire, { perMetre = 4, radius = 0.05, life = { 0.2, 0.4 } })

return projectiles.skill_shot("Fire Shot", { speed = 36, look = projectiles.arrow_look(p.fire, flames) })
