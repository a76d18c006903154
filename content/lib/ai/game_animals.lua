-- Game animals: builds one from its `kind` ("deer" or "hare", which name its skeleton, body, clips, controller and
-- sounds), a `name`, `level`, `stats`, `drops`, `memory` and `scale` as in lib/ai/wolves, the colours `looks` of
-- lib/beasts, and `senses` of lib/ai/rigs. The hero may hunt them; wolves do.
local args = require "lib/args"
local beasts, fighter, loot = require "lib/beasts", require "lib/fighter", require "lib/loot"
local quadruped, rigs = require "lib/skeletons/quadruped", require "lib/ai/rigs"

local STATS = { maxEnergy = 10, staggerChance = 0, criticalChance = 0 }

-- The mover, and a hitbox taller than the beast: a man swings his sword at the height of his own chest, and a wolf
-- bites at the height of its own head.
local BODIES = {
  deer = { mover = { radius = 0.4, height = 1.5, center = { 0, 0.75, 0 } }, height = 1.5, hitbox = { height = 1.5, radius = 0.5, length = 1.6 }, grounder = 0.4 },
  hare = { mover = { radius = 0.2, height = 0.45, center = { 0, 0.25, 0 } }, height = 0.6, hitbox = { height = 1.2, radius = 0.45 }, grounder = 0.15 },
}

return function(spec)
  args.check(spec, "game animal", "kind name level faction stats drops looks memory senses scale")
  local kind, body = spec.kind, BODIES[spec.kind]
  return object(spec.name) {
    layer = "Animal", scale = spec.scale,
    CharacterMover(body.mover),
    GenericCharacter { level = spec.level, faction = spec.faction, stats = with(STATS, spec.stats) },
    ActorName { overrideName = spec.name },
    CombatController {},
    HealthAndEnergyRegen { healthRegenRateOutsideCombat = 1 },
    CreatureControllerPassive { speedParameters = rigs.PREY_SPEEDS },
    CreatureAudioController { hitGroup = kind .. "_hit", dieGroup = kind .. "_die" },
    loot.drops(spec.drops),
    fighter.low_effects(),
    fighter.parts { height = body.height, hitbox = false, dissolve = "Destroy" },
    fighter.hitbox(body.hitbox),
    object "attack_marker" { position = { 0, 0, body.hitbox.length and 1.2 or 0.7 } },
    object "Model" {
      Animator { controller = "controllers/" .. kind },
      AnimationEventRelay {},
      QuadrupedGrounder { reach = body.grounder },
      beasts[kind](spec.looks or {}),
      quadruped[kind]:objects(),
    },
    object "AI" { rigs.passive_creature(spec.memory, spec.senses), PerceptionEntity { height = 0.6 * body.height } },
  }
end
