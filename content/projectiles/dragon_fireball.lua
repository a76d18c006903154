-- The dragon's fireball: a churning ball of flame as wide as a man's shoulders. It bursts on whoever it strikes; the
-- ground only throws up fire where it passes in.
local projectiles, p = require "lib/projectiles", require "lib/particles"

local trail = {
  p.flames(p.fire, { perMetre = 9, radius = 0.35, speed = { 0.8, 1.8 }, spread = 50, size = { 0.5, 0.8 }, life = { 0.3, 0.5 } }),
  p.blast(p.fire, { perMetre = 4, radius = 0.25, speed = { 0.4, 1.2 }, spin = 400, size = { 0.45, 0.7 }, life = { 0.2, 0.4 } }),
  p.smoke(p.soot, { perMetre = 2.5, radius = 0.25, speed = { 0.3, 0.9 }, size = { 0.5, 0.8 }, life = { 0.6, 1 } }),
}

return projectiles.flying("Dragon Fireball", {
  mover = "MagicProjectileController", status = "DragonFireballStatus", speed = 24, radius = 0.5,
  hit = "effects/skills/fireball", miss = "effects/skills/fireball",
  look = projectiles.orb_look(p.fire, 0.9, trail),
})
