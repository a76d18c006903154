local projectiles, p = require "lib/projectiles", require "lib/particles"

-- Now and then the shot camera follows one of these.
return projectiles.flying("Marksman Arrow", {
  speed = 42, look = projectiles.arrow_look(p.holy), extra = { AS_Bullet { chance = 3 } }, fired = "AS_Bullet.OnRelease",
})
