-- Small, quick, and never running straight for long.
return require "lib/ai/game_animals" {
  kind = "hare", name = "Hare", level = 1, faction = "Prey_ForestRodent",
  stats = { maxHealth = 12 },
  memory = { walkSpeed = 0.8, runSpeed = 5.2, dash = 5, freezeChance = 0.4, safeDistance = 24, wanderRadius = 7 },
  senses = { eye_height = 0.3, shy = 8 },
  drops = { xp = 10, always = { "hare_pelt", { "hare_meat", 1 } } },
}
