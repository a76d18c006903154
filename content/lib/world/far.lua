-- The far form of a highlands tile, for the outer ring around the hero: coarse ground a little below the near tile's,
-- so that the near one covers it where both are loaded, and the landmarks as plain towers that can be seen from afar.
--
--   return require "lib/world/far" (-2, 5)      -- content/scenes/far_x-2_z5.lua

local P, S = require "lib/palette", require "lib/shapes"
local landscape, at, world = require "lib/scenery/landscape", require "lib/world/places", require "lib/world/land"

local CELL, SINK = 20, 0.4
local LANDMARKS = { at.ford, at.forest, at.town, at.fort, at.hunting, at.beast, at.dragon }

return function(tx, tz)
  local name = string.format("Far_x%d_z%d", tx, tz)
  local cx, cz = (tx + 0.5) * at.TILE, (tz + 0.5) * at.TILE
  local land = landscape.new(at.TILE, CELL, function(x, z) return world.height(x + cx, z + cz) - SINK end)
  local towers = {}
  for _, place in ipairs(LANDMARKS) do
    local x, z = place[1] - cx, place[2] - cz
    local px, pz = at.tile_of(place)
    if px == tx and pz == tz then
      towers[#towers + 1] = object "Far Landmark" {
        position = land.position { x, z }, static = true,
        MeshRenderer { castShadows = false, mesh = S.mesh {
          S.cylinder { radius = 3.6, top = 3.4, height = 24, sides = 8, color = P.stone },
          S.lathe { position = { 0, 24, 0 }, profile = { { 4.6, 0 }, { 0, 6 } }, sides = 8, colors = { P.tile, P.tile } },
        } },
      }
    end
  end
  return scene(name) {
    object(name) {
      position = { cx, 0, cz },
      SceneSplitManager { sceneName = name },
      land.terrain(world.look, true),
      towers,
    },
  }
end
