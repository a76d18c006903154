local projectiles, p = require "lib/projectiles", require "lib/particles"

local wake = p.bubbles(p.hellfire, { perMetre = 0.8, speed = 0, size = 0.7, life = 0.4, sizes = { 0.2, 0.8, 1 } })

return projectiles.skill_shot("Deadly Shot", {
  speed = 30,
  look = projectiles.arrow_look(p.hellfire, wake),
  driver = {
    class = "DeadlyShotProjectile",
    fields = { runningRaylength = 5, detectorRayLength = 50, detectMask = projectiles.STOPPED_BY },
  },
})
