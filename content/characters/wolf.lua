return require "lib/ai/wolves" {
  name = "Wolf", level = 1,
  stats = { maxHealth = 48, physicalDamage = { min = 6, max = 9 } },
  drops = { xp = 70, always = { "wolf_fang" } },
}
