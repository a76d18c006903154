-- A hedge-witch who keeps a fire bolt burning in her hand, and throws it at whoever comes for her friends.
return require "lib/ai/shooters" {
  name = "Bandit Hedge-Witch", level = 3,
  stats = { maxHealth = 65, armor = 5, magicalDamage = { min = 16, max = 22 }, fireResistance = 30 },
  weapon = "primer_of_sparks",
  looks = { gender = "female", suit = "renegade", without = { "helmet" }, hair = "long", hair_color = 4, brows = "stern", marking = "woad" },
  drops = { xp = 140, gold = { 10, 22 }, level = 3 },
}
