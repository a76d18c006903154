-- Game animals: builds one from its `kind` ("deer" or "hare", which name its skeleton, body, clips, controller and
-- sounds), a `name`, `level`, `stats`, `drops`, `memory` and `scale` as in lib/ai/wolves, the colours `looks` of
-- lib/beasts, and `senses` of lib/ai/rigs. The hero may hunt them; wolves do.
local args = require "lib/args"
local beast, beasts = require "lib/ai/beast", require "lib/beasts"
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
  return beast {
    name = spec.name, layer = "Animal", scale = spec.scale, mover = body.mover,
    level = spec.level, faction = spec.faction, stats = with(STATS, spec.stats), regen = 1,
    mind = {
      CreatureControllerPassive { speedParameters = rigs.PREY_SPEEDS },
      CreatureAudioController { hitGroup = kind .. "_hit", dieGroup = kind .. "_die" },
    },
    drops = spec.drops, height = body.height, hitbox = body.hitbox, marker = body.hitbox.length and 1.2 or 0.7,
    controller = "controllers/" .. kind, reach = body.grounder,
    body = beasts[kind](spec.looks or {}),
    bones = quadruped[kind]:objects(),
    ai = { rigs.passive_creature(spec.memory, spec.senses), PerceptionEntity { height = 0.6 * body.height } },
  }
end
