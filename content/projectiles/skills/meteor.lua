local projectiles, p = require "lib/projectiles", require "lib/particles"

local flames = p.blast(p.fire, { perMetre = 3.5, radius = 0.15, speed = { 0.3, 1 }, life = { 0.25, 0.45 } })

-- Meteors appear to one side of the target, towards +x and +z; the slant brings them down around it.
return projectiles.skill_shot("Meteor", {
  speed = 15, radius = 0.55, direction = { -0.14, -1, -0.14 }, look = projectiles.orb_look(p.fire, 0.55, flames),
})
