-- The highlands' own map, painted from a coarse copy of their ground with the roads on it; the river is water.
local P, landscape = require "lib/palette", require "lib/scenery/landscape"
local world, highlands = require "lib/world/land", require("lib/maps").highlands
local west, south, east, north = table.unpack(highlands.area)
local side, cx, cz = east - west, (west + east) / 2, (south + north) / 2

local land = landscape.new(side, 20, function(x, z) return world.height(x + cx, z + cz) end)
for _, road in ipairs(world.roads) do
  land.paint(map(landscape.curve(road, 10), function(place) return { place[1] - cx, place[2] - cz } end), 8, P.path)
end
local ground = land.terrain(world.look, true)
ground.position = { west, 0, south }

return MapPicture { ground = ground, area = highlands.area, pixelsPerMetre = highlands.pixelsPerMetre, waterLevel = world.WATER_LEVEL, detail = 0.5 }
