local projectiles = require "lib/projectiles"

return projectiles.falling("Rain Arrow", {
  class = "RainOfArrowsProjectile", speed = 24, lifespan = 0.4,
  parts = {
    RainOfArrowsProjectile { raycastLength = 10, collisionRadius = 0.35, collisionMask = projectiles.STOPPED_BY },
    object "Arrow" { rotation = { 90, 0, 0 }, scale = 1.4, projectiles.arrow_look() },
  },
})
