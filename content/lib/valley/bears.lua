-- The bears of the eastern wood above the lake. The old one comes back some minutes after it is killed, wherever in
-- the thicket it likes; the she-bear comes back at every visit, and a living one is found where she was left.

local land = require("lib/valley/scenery").land
local spawns = require "lib/spawns"

local THICKET = { 104, -60 }

local function at(place, east, north, yaw, fields)
  local origin = land.position(THICKET)
  local ground = land.height { place[1] + east, place[2] + north }
  return with(fields, { position = { east, ground - origin[2] + 0.05, north }, yaw = yaw })
end

return spawns.spawner {
  id = "bear_thicket", name = "Bear Thicket", position = land.position(THICKET), creatures = true,
  spawn = 40, despawn = 60, combat = 30,
  at(THICKET, 0, 0, 250, { "bear", respawn = "AtInterval", after = 240, scatter = 5, heal = true }),
  at(THICKET, -6, 4, 200, { "bear", name = "She-Bear", respawn = "EveryTime", keep_place = true, heal = true }),
}
