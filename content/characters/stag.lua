-- The herd's stag, bigger, and carrying his antlers.
return require "lib/ai/game_animals" {
  kind = "deer", name = "Stag", level = 2, faction = "Prey_SavanaAnimal", scale = 1.12,
  stats = { maxHealth = 65, armor = 10 },
  memory = { runSpeed = 6.8 },
  senses = { eye_height = 1.6, shy = 15 },
  drops = { xp = 45, always = { "deer_hide", "venison", "antler" } },
}
