local projectiles, p = require "lib/projectiles", require "lib/particles"

local flames = p.blast(p.fire, { perMetre = 6, radius = 0.1, speed = { 0.3, 1 }, size = { 0.3, 0.5 }, life = { 0.2, 0.4 } })

return projectiles.skill_shot("Fireball", { speed = 20, radius = 0.3, look = projectiles.orb_look(p.fire, 0.42, flames) })
