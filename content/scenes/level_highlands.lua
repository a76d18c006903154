-- The highlands behind the High Pass: a world of tiles from lib/world/, streamed around the hero.

local at, world = require "lib/world/places", require "lib/world/land"

local function ground(place, lift)
  return { place[1], world.height(place[1], place[2]) + (lift or 0.1), place[2] }
end

return scene "Level_Highlands" {
  require "lib/game_scene" {
    id = "highlands",
    spawns = {
      Pass = { position = ground(at.arrival), yaw = 10 },
      Town = { position = ground({ at.town[1] - 30, at.town[2] - 30 }), yaw = 45 },
    },
    spawn = "Pass",
    streamed = require "lib/world/streaming" { prefix = "Highlands", tiles = { at.WEST, at.EAST, at.SOUTH, at.NORTH }, size = at.TILE },
  },
  require "lib/scenery/daylight",
  require("lib/travel").portal { name = "Pass Portal", position = ground({ at.arrival[1], at.arrival[2] - 40 }), yaw = 180,
    scene = "Level_Rerod_Map", spawn = "Pass" },
}
