-- The body that bears, wolves and game animals share, whatever runs their minds. `beast(spec)` builds one from:
--   `name`, `tag`, `layer`, `scale`; `mover` (fields of CharacterMover); `level`, `faction` and `stats` (the whole
--   block, defaults and all); `regen` (health a second out of combat); `mind`, the list of components that make it
--   this kind of beast; `drops` of lib/loot; `height` of its hit effects and `hitbox` of lib/fighter; `marker`, how far
--   ahead its attackers aim; `extra`, children before its model (a boss's parts, say); and for its "Model": the
--   animator `controller`, `look_at` (the weight of its LookAtIK, none without), the grounder's `reach`, the `body` of
--   lib/beasts and its skeleton's `bones`; and the components of its "AI" child, `ai`.
local fighter, loot = require "lib/fighter", require "lib/loot"

return function(spec)
  return object(spec.name) {
    tag = spec.tag, layer = spec.layer, scale = spec.scale,
    CharacterMover(spec.mover),
    GenericCharacter { level = spec.level, faction = spec.faction, stats = spec.stats },
    ActorName { overrideName = spec.name },
    CombatController {},
    HealthAndEnergyRegen { healthRegenRateOutsideCombat = spec.regen },
    spec.mind,
    loot.drops(spec.drops),
    fighter.low_effects(),
    fighter.parts { height = spec.height, hitbox = false, dissolve = "Destroy" },
    fighter.hitbox(spec.hitbox),
    object "attack_marker" { position = { 0, 0, spec.marker } },
    spec.extra or false,
    object "Model" {
      Animator { controller = spec.controller },
      AnimationEventRelay {},
      spec.look_at and LookAtIK { weight = spec.look_at, headWeight = 0, bodyWeight = 0 } or false,
      QuadrupedGrounder { reach = spec.reach },
      spec.body,
      spec.bones,
    },
    object "AI"(spec.ai),
  }
end
