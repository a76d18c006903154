local P, projectiles = require "lib/palette", require "lib/projectiles"

-- Each shot shows as a few arrows, for a thicker rain than the blows alone would make.
local function arrow(position)
  return object "Arrow" {
    position = position, rotation = { 90, 0, 0 }, scale = 1.5, projectiles.arrow_look()[1], projectiles.streak(P.flame, 0.09),
  }
end

return projectiles.falling("Rain Arrow", {
  class = "RainOfArrowsProjectile", speed = 24, lifespan = 0.45,
  parts = {
    RainOfArrowsProjectile { raycastLength = 10, collisionRadius = 0.65, collisionMask = projectiles.STOPPED_BY },
    map({ { 0, 0, 0 }, { 0.8, 1.2, 0.5 }, { -0.7, 2.2, -0.6 }, { -0.5, 0.6, 0.8 }, { 0.6, 2.8, -0.7 } }, arrow),
  },
})
