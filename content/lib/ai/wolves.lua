-- Builds a wolf from a `name`, `level`, `stats`, `drops`, `memory` and `scale` as in lib/ai/bandits, and the colours
-- `looks` of lib/beasts.
local args = require "lib/args"
local beasts, fighter, loot, weapons = require "lib/beasts", require "lib/fighter", require "lib/loot", require "lib/weapons"
local skeleton, rigs = require("lib/skeletons/quadruped").wolf, require "lib/ai/rigs"

local STATS = { maxEnergy = 20, staggerChance = 15, criticalChance = 5, criticalDamage = 50 }

return function(spec)
  args.check(spec, "wolf", "name level stats drops looks memory scale")
  return object(spec.name) {
    tag = "Enemy", layer = "Enemy", scale = spec.scale,
    CharacterMover { radius = 0.5, height = 1.1, center = { 0, 0.55, 0 } },
    GenericCharacter { level = spec.level, faction = "Predator_Wolf", stats = with(STATS, spec.stats) },
    ActorName { overrideName = spec.name },
    CombatController {},
    HealthAndEnergyRegen { healthRegenRateOutsideCombat = 2 },
    CreatureControllerAggressive { speedParameters = rigs.CREATURE_SPEEDS },
    UnarmedAttackController { unarmedAttackTriggers = { ref "Jaws" } },
    CreatureHeadIK { lookAtIK = ref "Model", smoothing = 3 },
    CreatureAudioController { attackGroup = "wolf_attack", hitGroup = "wolf_hit", dieGroup = "wolf_die" },
    SquadMember {},
    require "lib/ai/harness",
    loot.drops(spec.drops),
    fighter.low_effects(),
    fighter.parts { height = 1, hitbox = false, dissolve = "Destroy" },
    -- Taller than the beast: a man swings his sword at the height of his own chest.
    fighter.hitbox { height = 1.25, radius = 0.55, length = 1.8 },
    object "attack_marker" { position = { 0, 0, 1.6 } },
    object "Model" {
      Animator { controller = "controllers/wolf" },
      AnimationEventRelay {},
      LookAtIK { weight = 0.7, headWeight = 0, bodyWeight = 0 },
      QuadrupedGrounder { reach = 0.35 },
      beasts.wolf(spec.looks or {}),
      skeleton:objects { MouthSocket = { weapons.body_part("Jaws", "bite", 0.3) } },
    },
    object "AI" { rigs.aggressive_creature(spec.memory), PerceptionEntity { height = 0.7 } },
  }
end
