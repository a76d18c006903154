-- The far form of a highlands tile, for the outer ring around the hero: coarse ground a little below the near tile's,
-- so that the near one covers it where both are loaded, and the landmarks in a few faces, to be seen from afar.
--
--   return require "lib/world/far" (-2, 5)      -- content/scenes/far_x-2_z5.lua

local S, landmarks = require "lib/shapes", require "lib/world/landmarks"
local landscape, at, world = require "lib/scenery/landscape", require "lib/world/places", require "lib/world/land"

local CELL, SINK = 20, 0.4
local LANDMARKS = {
  { at.ford, "Ford" }, { at.forest, "Forest" }, { at.town, "Town" }, { at.fort, "Fort" }, { at.hunting, "Hunting" },
  { at.beast, "Beast" }, { at.dragon, "Dragon" },
}

return function(tx, tz)
  local name = string.format("Far_x%d_z%d", tx, tz)
  local cx, cz = (tx + 0.5) * at.TILE, (tz + 0.5) * at.TILE
  local land = landscape.new(at.TILE, CELL, function(x, z) return world.height(x + cx, z + cz) - SINK end)
  local towers = {}
  for _, landmark in ipairs(LANDMARKS) do
    local place = landmark[1]
    local x, z = place[1] - cx, place[2] - cz
    local px, pz = at.tile_of(place)
    if px == tx and pz == tz then
      towers[#towers + 1] = object "Far Landmark" {
        position = land.position { x, z }, static = true,
        MeshRenderer { castShadows = false, mesh = S.mesh(landmarks.far(landmark[2])) },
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
