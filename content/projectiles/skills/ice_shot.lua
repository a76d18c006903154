local projectiles, p = require "lib/projectiles", require "lib/particles"

local frost = p.motes(p.ice, { perMetre = 3, radius = 0.15, speed = 0, gravity = 1, life = { 0.4, 0.7 } })

return projectiles.flying("Ice Shot", { speed = 36, hit = "effects/frost_hit", look = projectiles.arrow_look(p.ice, frost) })
