-- An apprentice who left his master's tower with the master's staff. Every bolt is cast fresh.
return require "lib/ai/shooters" {
  name = "Bandit Warlock", level = 4,
  stats = { maxHealth = 80, armor = 10, magicalDamage = { min = 18, max = 25 } },
  weapon = "apprentice_staff",
  memory = { shotInterval = 2.6 },
  looks = { suit = "renegade", without = { "helmet" }, hair = "none", beard = "full", hair_color = 1, brows = "stern", tone = 3 },
  drops = { xp = 160, gold = { 12, 26 }, level = 4 },
}
