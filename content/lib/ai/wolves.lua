-- Builds a wolf from a `name`, `level`, `stats`, `drops`, `memory` and `scale` as in lib/ai/bandits, and the colours
-- `looks` of lib/beasts.
local args = require "lib/args"
local beast, beasts, weapons = require "lib/ai/beast", require "lib/beasts", require "lib/weapons"
local skeleton, rigs = require("lib/skeletons/quadruped").wolf, require "lib/ai/rigs"

local STATS = { maxEnergy = 20, staggerChance = 15, criticalChance = 5, criticalDamage = 50 }

return function(spec)
  args.check(spec, "wolf", "name level stats drops looks memory scale")
  return beast {
    name = spec.name, tag = "Enemy", layer = "Enemy", scale = spec.scale,
    mover = { radius = 0.5, height = 1.1, center = { 0, 0.55, 0 } },
    level = spec.level, faction = "Predator_Wolf", stats = with(STATS, spec.stats), regen = 2,
    mind = {
      CreatureControllerAggressive { speedParameters = rigs.CREATURE_SPEEDS },
      UnarmedAttackController { unarmedAttackTriggers = { ref "Jaws" } },
      CreatureHeadIK { lookAtIK = ref "Model", smoothing = 3 },
      CreatureAudioController { attackGroup = "wolf_attack", hitGroup = "wolf_hit", dieGroup = "wolf_die" },
      SquadMember {},
      require "lib/ai/harness",
    },
    -- The hitbox is taller than the beast: a man swings his sword at the height of his own chest.
    drops = spec.drops, height = 1, hitbox = { height = 1.25, radius = 0.55, length = 1.8 }, marker = 1.6,
    controller = "controllers/wolf", look_at = 0.7, reach = 0.35,
    body = beasts.wolf(spec.looks or {}),
    bones = skeleton:objects { MouthSocket = { weapons.body_part("Jaws", "bite", 0.3) } },
    ai = { rigs.aggressive_creature(spec.memory), PerceptionEntity { height = 0.7 } },
  }
end
