-- The old bear of the beast's lair, black as soot, with the fire it swallowed showing through its hide. It keeps to its
-- lair: a hero who runs from it is followed only so far from where it sleeps.
local P = require "lib/palette"

return require("lib/ai/bears").bear {
  name = "Emberback", level = 8, scale = 1.7, controller = "controllers/emberback",
  looks = { coat = P.mix(P.ink, P.bark, 0.45), muzzle = P.mix(P.ink, P.soil, 0.6), eyes = P.flame, embers = P.fire },
  -- Its hide, hardened in its own fire, turns more than half of a blade and burns no worse for flame; a spell finds it soft.
  stats = { maxHealth = 900, physicalDamage = { min = 30, max = 44 }, armor = 700, fireResistance = 60, staggerResistance = 95 },
  drops = { xp = 4000, gold = { 120, 200 }, level = 8 },
  mind = {
    chaseLimit = "FromStart", maxChaseDistance = 26, attackRange = 3.6, attackInterval = 3, runSpeed = 4.2, walkSpeed = 1.1,
    canWander = false, specialTrigger = "Throw", specialMinRange = 7, specialMaxRange = 20, specialInterval = 7,
  },
  boss = {
    fireball = "projectiles/dragon_fireball", damage = 45,
    sounds = { attackGroup = "emberback_attack", specialAttackGroup = "emberback_throw", specialShakeAttackGroup = "emberback_slam",
               dieGroup = "emberback_die", walk = "emberback_step", run = "emberback_step" },
  },
}
