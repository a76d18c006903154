return require "lib/ai/bandits" {
  name = "Bandit Chief", level = 5, scale = 1.18,
  stats = {
    maxHealth = 480, maxEnergy = 75, armor = 80, physicalDamage = { min = 26, max = 34 },
    staggerChance = 45, staggerResistance = 65, stunResistance = 30,
  },
  sword = "knights_sword", shield = "wyrmward",
  memory = { attackInterval = 2, attackRange = 2, blockChance = 35, dodgeChance = 10 },
  looks = { suit = "chief", beard = "full", hair_color = 2, body = "strong", brows = "stern", marking = "scar" },
  drops = { xp = 450, gold = { 80, 120 }, level = 5 },
}
