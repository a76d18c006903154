-- Quick and frail. She has no shield, and trusts to her feet.
return require "lib/ai/bandits" {
  name = "Cutthroat", level = 2,
  stats = { maxHealth = 70, physicalDamage = { min = 11, max = 15 }, criticalChance = 15 },
  sword = "bandit_sabre",
  memory = { attackInterval = 1.7, blockChance = 0, dodgeChance = 30 },
  looks = {
    gender = "female", suit = "bandit", without = { "helmet", "shoulders" },
    hair = "tail", hair_color = 2, body = "lean", face = "sharp", brows = "stern", marking = "scar",
  },
  ragdoll = true,
  drops = { xp = 120, gold = { 8, 18 }, level = 2 },
}
