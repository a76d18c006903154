local projectiles, p = require "lib/projectiles", require "lib/particles"

-- A ball of flame that churns as it rolls through the air, and leaves fire and smoke behind.
local trail = {
  p.flames(p.fire, { perMetre = 7, radius = 0.22, speed = { 0.6, 1.4 }, spread = 40, size = { 0.35, 0.55 }, life = { 0.25, 0.45 } }),
  p.blast(p.fire, { perMetre = 3, radius = 0.15, speed = { 0.3, 1 }, spin = 400, size = { 0.3, 0.5 }, life = { 0.2, 0.4 } }),
  p.smoke(p.soot, { perMetre = 1.5, radius = 0.15, speed = { 0.3, 0.8 }, size = { 0.3, 0.5 }, life = { 0.5, 0.8 } }),
}

return projectiles.skill_shot("Fireball", { speed = 20, radius = 0.3, look = projectiles.orb_look(p.fire, 0.6, trail) })
