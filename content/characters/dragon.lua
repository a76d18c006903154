-- The dragon of the mountain's lair: asleep on its hoard until something comes too near, or strikes it.
return require "lib/ai/dragons" {
  name = "Cinderwing", level = 14,
  -- Its scales turn half of a blade's weight and a third of a spell's: a long fight, even for a hero with a friend.
  stats = { maxHealth = 2400, physicalDamage = { min = 38, max = 52 }, armor = 500, magicResistance = 250 },
  drops = { xp = 2500, gold = { 300, 600 }, level = 14 },
}
