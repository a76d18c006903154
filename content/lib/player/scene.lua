-- What the hero needs in every game scene.
return object "Hero Services" {
  MobileInputAdapter {},
  HorseManager { spawnDistance = 2, spawnRadius = 4, respawnDistance = 35 },
  CombatMusic { combatPlaylistNames = { "combat" }, explorationPlaylistName = "exploration" },
}
