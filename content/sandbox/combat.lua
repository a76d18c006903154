-- Pieces of combat that no skill or enemy of the game uses. "Sandbox_Combat" shows them.
local p, projectiles, sounds = require "lib/particles", require "lib/projectiles", require "lib/impact_sounds"

return bundle {
  -- For a Pool of its own kind.
  meteor = object "Meteor" {
    layer = "Projectile",
    SphereCollider { radius = 0.4, trigger = true },
    SkyOnFireProjectile { relativeDirection = { 0, -1, 0 }, speed = 15, lifespan = 2 },
    projectiles.orb_look(p.fire, 0.55, p.flames(p.fire, { perMetre = 4 })),
  },
  -- A hail of darts that reports whom it strikes, makes a noise and removes itself.
  volley = object "Volley" {
    ParticleSystem { effect = p.effect {
      p.sparks(p.steel, {
        rate = 60, duration = 1, volume = "Disc", radius = 2, offset = { 0, 6, 0 }, direction = { 0, -1, 0 }, spread = 0,
        speed = 20, drag = 0, life = 0.5, stretch = 12, collisionMask = projectiles.STOPPED_BY,
      }),
    } },
    RainOfArrowsParticleCollisionHelper {},
    AudioSource {},
    AS_SoundOnHit { sounds = { sounds.knock, sounds.clang } },
    SelfDestructAfterDelay { delay = 2 },
  },
}
