return require "lib/ai/bandits" {
  name = "Bandit", level = 1,
  stats = { maxHealth = 90, armor = 20, physicalDamage = { min = 14, max = 19 } },
  sword = "bandit_sabre", shield = "bandit_buckler",
  looks = { suit = "bandit", without = { "shoulders" }, brows = "stern", tone = 3 },
  drops = { xp = 100, gold = { 5, 14 }, level = 1 },
}
