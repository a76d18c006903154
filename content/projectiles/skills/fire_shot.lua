local P, projectiles, p = require "lib/palette", require "lib/projectiles", require "lib/particles"

-- A thin burning streak that sheds embers.
local embers = p.sparks(p.fire, {
  perMetre = 5, radius = 0.03, spread = 180, speed = { 0.2, 0.8 }, drag = 2, gravity = 2, life = { 0.15, 0.3 }, size = 0.05, stretch = 2.5,
})

return projectiles.skill_shot("Fire Shot", {
  speed = 36, look = projectiles.arrow_look(p.fire, embers, { width = 0.08, color = P.mix(P.flame, P.fire, 0.6), halo = 0.55 }),
})
