-- When it runs, its pack runs with it.
local P = require "lib/palette"

return require "lib/ai/wolves" {
  name = "Pack Leader", level = 3, scale = 1.2,
  stats = { maxHealth = 110, armor = 25, physicalDamage = { min = 14, max = 19 }, staggerResistance = 30 },
  memory = { attackRange = 2.9, fleeChance = 35 },
  looks = { coat = P.mix(P.ink, P.slate, 0.55), belly = P.rock, eyes = P.fire },
  drops = { xp = 140, always = { "wolf_pelt", "wolf_fang" } },
}
