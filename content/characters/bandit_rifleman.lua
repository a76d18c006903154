-- Slow to reload and loud about it, but a ball from his musket knocks the wind out of anyone.
return require "lib/ai/shooters" {
  name = "Bandit Rifleman", level = 3,
  stats = { maxHealth = 85, armor = 20, physicalDamage = { min = 20, max = 27 }, staggerChance = 40 },
  weapon = "old_musket",
  memory = { shotInterval = 4.2, shotRange = 22, keepDistance = 12 },
  looks = { suit = "bandit", without = { "shoulders" }, beard = "full", hair_color = 2, brows = "stern", tone = 4 },
  drops = { xp = 130, gold = { 10, 20 }, level = 3 },
}
