-- A hind: shy, and quicker than a wolf once she is away.
return require "lib/ai/game_animals" {
  kind = "deer", name = "Deer", level = 1, faction = "Prey_SavanaAnimal",
  stats = { maxHealth = 40 },
  looks = { antlers = false },
  senses = { eye_height = 1.45, shy = 13 },
  drops = { xp = 30, always = { "deer_hide", "venison" } },
}
