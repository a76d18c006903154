-- Keeps to the back of a fight, and shoots whoever her friends are busy with.
return require "lib/ai/shooters" {
  name = "Bandit Archer", level = 2,
  stats = { maxHealth = 70, armor = 10, physicalDamage = { min = 12, max = 17 }, criticalChance = 8 },
  weapon = "hunting_bow", quiver = "hide_quiver",
  looks = {
    gender = "female", suit = "bandit", without = { "helmet", "shoulders" },
    hair = "tail", hair_color = 3, body = "lean", face = "sharp", brows = "stern", tone = 2,
  },
  drops = { xp = 110, gold = { 6, 15 }, level = 2 },
}
