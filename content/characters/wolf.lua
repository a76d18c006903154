return require "lib/ai/wolves" {
  name = "Wolf", level = 1,
  stats = { maxHealth = 48, physicalDamage = { min = 9, max = 13 } },
  drops = { xp = 70, always = { "wolf_fang" } },
}
