-- The dragon of the mountain's lair: asleep on its hoard until something comes too near, or strikes it.
return require "lib/ai/dragons" {
  name = "Cinderwing", level = 14,
  stats = { maxHealth = 2400, physicalDamage = { min = 38, max = 52 } },
  drops = { xp = 2500, gold = { 300, 600 }, level = 14 },
}
