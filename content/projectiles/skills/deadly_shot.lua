local P, projectiles, p = require "lib/palette", require "lib/projectiles", require "lib/particles"

-- A glowing red streak: sparks of light along its path.
local wake = p.sparks(p.crimson, {
  perMetre = 6, radius = 0.04, spread = 180, speed = { 0.2, 0.6 }, drag = 2, gravity = 0, life = { 0.25, 0.4 }, size = 0.09,
  stretch = 3, glow = 0.2,
})

return projectiles.skill_shot("Deadly Shot", {
  speed = 30,
  look = projectiles.arrow_look(p.crimson, wake, { width = 0.2, color = P.shade(P.red, 1.3), seconds = 0.3, halo = 1 }),
  driver = {
    class = "DeadlyShotProjectile",
    fields = { runningRaylength = 5, detectorRayLength = 50, detectMask = projectiles.STOPPED_BY },
  },
})
