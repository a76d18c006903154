local projectiles, p = require "lib/projectiles", require "lib/particles"

local links = p.bubbles(p.arcane, { perMetre = 4, speed = 0, size = 0.24, life = 0.5 })

return projectiles.skill_shot("Shackle", { speed = 34, look = projectiles.arrow_look(p.arcane, links) })
