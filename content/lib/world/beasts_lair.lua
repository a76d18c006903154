-- Who lives at the beast's lair: two bears that roam before the cave, from the spawner that stands 18 m east and 12 m
-- north of the place's middle, and Emberback, who sleeps in the cave's mouth and wakes when the hero comes within
-- its reach. Leaving the lair puts it back to sleep, and the fight with it ends. Once killed, it stays dead.
--
--   require "lib/world/beasts_lair" (land, spot)   -- spot: the place on its tile

local spawns = require "lib/spawns"

-- Emberback's ground: the clearing between the boulders, which it never leaves by more than its chase limit.
local LAIR_RADIUS = 24

return function(land, spot)
  local function ground(east, north) return land.position { spot[1] + east, spot[2] + north } end
  local anchor = ground(18, 12)
  local function member(east, north, yaw, fields)
    local place = ground(18 + east, 12 + north)
    return with(fields, { position = { east, place[2] - anchor[2] + 0.05, north }, yaw = yaw })
  end
  return {
    spawns.spawner {
      id = "beasts_lair_bears", name = "Spawner", position = anchor, creatures = true,
      spawn = 45, despawn = 65, combat = 32,
      member(0, 0, 220, { "bear", respawn = "Never" }),
      member(-5, -3, 190, { "bear", respawn = "AtInterval", after = 300, scatter = 6 }),
    },
    object "Emberback's Lair" {
      position = ground(0, 0), layer = "Spawner",
      SphereCollider { radius = LAIR_RADIUS, trigger = true },
      ActivateEncounterObject { enemy1 = ref "Emberback" },
      -- Killed once, it stays dead through saves and reloads of the tile, as the spawners' dead do.
      GameObjectSerializer { id = "emberbacks_lair" },
      RememberedDeath { character = ref "Emberback" },
      CombatTextSystemCustom {},
      instance "characters/emberback" { name = "Emberback", active = false, position = { -8, 0.05, 2 }, rotation = { 0, 150, 0 } },
    },
  }
end
