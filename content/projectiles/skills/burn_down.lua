local projectiles, p = require "lib/projectiles", require "lib/particles"

local flames = p.flames(p.hellfire, { perMetre = 7, radius = 0.15, size = { 0.3, 0.5 } })

return projectiles.skill_shot("Burn Down", { speed = 18, radius = 0.3, look = projectiles.orb_look(p.hellfire, 0.34, flames) })
