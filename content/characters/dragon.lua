-- The dragon of the mountain's lair: asleep on its hoard until something comes too near, or strikes it.
return require "lib/ai/dragons" {
  name = "Cinderwing", level = 14,
  -- Its scales turn most of a blade's weight and nearly half of a spell's: a long fight, even for a hero with a friend.
  stats = { maxHealth = 3600, physicalDamage = { min = 70, max = 95 }, armor = 800, magicResistance = 400 },
  drops = { xp = 2500, gold = { 300, 600 }, level = 14 },
}
