-- The game of the hunting grounds: herds of deer and a warren of hares on the open ground around the hunters' lodge,
-- clear of its roads, and the wolf pack that hunts them. Each tile takes the herds that stand on it.
--
--   hunting(tx, tz, land)   -- the spawners of the tile, in its own coordinates

local at, landscape, spawns = require "lib/world/places", require "lib/scenery/landscape", require "lib/spawns"

local GAME = { respawn = "AtInterval", after = 420, wander = 14, scatter = 3, heal = true }

-- Each is { id, name, heading and metres from the lodge, members as { template, metres east, metres north } }.
local HERDS = {
  { "hunting_east_herd", "East Herd", 100, 85, { { "stag", 0, 0 }, { "deer", 3, 2 }, { "deer", -2, 3 }, { "deer", 2, -3 } } },
  { "hunting_west_herd", "West Herd", 262, 95, { { "stag", 0, 0 }, { "deer", -3, 1 }, { "deer", 2, 3 } } },
  { "hunting_warren", "Warren", 145, 60, { { "hare", 0, 0 }, { "hare", 4, 1 }, { "hare", -3, 3 }, { "hare", 1, -4 } } },
  -- The wolves that hunt the herds lie up north of the east herd.
  { "hunting_wolves", "Wolf Pack", 75, 115, { { "wolf_leader", 0, 0 }, { "wolf", 3, 1 }, { "wolf", -2, -3 }, { "wolf", 2, -3.5 } } },
}

return function(tx, tz, land)
  local cx, cz = (tx + 0.5) * at.TILE, (tz + 0.5) * at.TILE
  local herds = {}
  for _, herd in ipairs(HERDS) do
    local place = landscape.toward(at.hunting, herd[3], herd[4])
    if at.tile_of(place) == tx and select(2, at.tile_of(place)) == tz then
      local spot = { place[1] - cx, place[2] - cz }
      local origin = land.position(spot)
      herds[#herds + 1] = spawns.spawner(with({ id = herd[1], name = herd[2], position = origin, spawn = 70, despawn = 95 },
        map(herd[5], function(member)
          local ground = land.height { spot[1] + member[2], spot[2] + member[3] }
          return with(GAME, { member[1], position = { member[2], ground - origin[2] + 0.05, member[3] } })
        end)))
    end
  end
  return herds
end
