return require("lib/ai/bears").bear {
  name = "Brown Bear", level = 3,
  stats = { maxHealth = 160, physicalDamage = { min = 16, max = 24 }, armor = 20 },
  drops = { xp = 180, gold = { 4, 12 } },
}
