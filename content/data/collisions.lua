-- Which layers meet: whom a mover or a body bumps into, and whom a trigger reports. Each pair holds both ways.
-- Queries take their own mask.
return CollisionMatrix {
  meets = {
    Default = { "Default", "Ground" },
    Player = { "Default", "Ground", "Enemy", "Companion", "Water", "Interactable", "Spawner" },
    -- Not the rider, who sits inside it.
    Mount = { "Default", "Ground", "Enemy", "Companion", "Water", "Interactable" },
    Enemy = { "Default", "Ground", "Enemy", "Companion" },
    Companion = { "Default", "Ground", "Companion" },
    -- Game animals, which wolves hunt.
    Animal = { "Default", "Ground", "Enemy", "Player", "Companion", "Mount", "Animal" },
    Ragdoll = { "Default", "Ground" },
    -- A fighter's mover must stay out of these two, or every hit would count twice.
    Weapon = { "Hitbox", "Default" },
    Projectile = { "Hitbox", "Default", "Ground" },
  },
}
