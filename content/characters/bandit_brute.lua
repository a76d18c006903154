-- Slow, hard to shake, and good with his shield.
return require "lib/ai/bandits" {
  name = "Brute", level = 3, scale = 1.1,
  stats = { maxHealth = 150, armor = 50, physicalDamage = { min = 22, max = 28 }, staggerChance = 50, staggerResistance = 45 },
  sword = "short_sword", shield = "bandit_buckler",
  memory = { attackInterval = 3.1, blockChance = 45, dodgeChance = 0, runSpeed = 3.6 },
  looks = {
    suit = "bandit", without = { "helmet" }, hair = "none", beard = "full", hair_color = 3, tone = 2,
    body = "strong", face = "round", brows = "stern", marking = "woad", shape = { upperWeight = 0.9, waist = 0.8 },
  },
  ragdoll = true,
  drops = { xp = 140, gold = { 10, 22 }, level = 3 },
}
