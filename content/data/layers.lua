return {
  Default = 0, Water = 4, UI = 5, Ground = 8,
  Enemy = 9, Player = 10, Companion = 11, Mount = 15, Animal = 17,  -- the capsules that move
  Hitbox = 12, Ragdoll = 13, Weapon = 14, Projectile = 18,
  Interactable = 16, Spawner = 20,
  Ceiling = 21,  -- what stops the follow camera alone
}
