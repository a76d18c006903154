-- The outlaws who hold the Bandit Fort: swordsmen at the gate and round the fire, archers, a rifleman and two casters
-- further in, who keep their distance while the others close in. They come as the hero nears the fort and stay dead.
--
--   require "lib/world/fort_band" (land, spot)   -- the tile's land and the fort's middle on it; gives the spawner

local spawns = require "lib/spawns"

-- Where the places keep their spawner, from their middle.
local ANCHOR = { 18, 12 }

-- Template, metres east and north of the fort's middle, and yaw.
local MEMBERS = {
  { "bandit_brute", 2, -12, 160 }, { "bandit", -4, -9, 200 }, { "bandit", 6, 4, 150 },
  { "bandit_archer", -9, 6, 170 }, { "bandit_archer", 10, 13, 200 }, { "bandit_rifleman", -2, 15, 180 },
  { "bandit_caster", -12, -2, 140 }, { "bandit_warlock", 12, -4, 220 },
}

return function(land, spot)
  local anchor = { spot[1] + ANCHOR[1], spot[2] + ANCHOR[2] }
  local origin = land.position(anchor)
  return spawns.spawner(with({ id = "fort_band", name = "Spawner", position = origin, spawn = 40, despawn = 60, combat = 34, squad = true },
    map(MEMBERS, function(member)
      local at = { spot[1] + member[2], spot[2] + member[3] }
      return { member[1], position = { at[1] - anchor[1], land.height(at) - origin[2] + 0.05, at[2] - anchor[2] }, yaw = member[4] }
    end)))
end
