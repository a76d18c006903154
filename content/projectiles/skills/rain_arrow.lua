local projectiles = require "lib/projectiles"

local look = projectiles.arrow_look()
look.rotation = { 90, 0, 0 }

return projectiles.falling("Rain Arrow", {
  class = "RainOfArrowsProjectile", speed = 24, lifespan = 0.4,
  RainOfArrowsProjectile { raycastLength = 10, collisionRadius = 0.35, collisionMask = projectiles.STOPPED_BY },
  object "Arrow" (look),
})
