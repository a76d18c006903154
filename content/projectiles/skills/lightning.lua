local projectiles = require "lib/projectiles"

-- Unseen: it only finds the spot, and the impact effect draws the stroke.
return projectiles.falling("Lightning", {
  class = "LightningStrikeProjectile", fired = "LightningStrikeProjectile.OnFired", speed = 36, lifespan = 0.5,
  parts = { SphereCollider { radius = 0.8, trigger = true }, LightningStrikeProjectile { onCollided = call(".", "Expire") } },
})
