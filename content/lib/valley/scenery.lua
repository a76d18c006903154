-- The valley without anybody in it: `objects` for a scene, `land` for standing more things on its ground, and `ground`
-- for the map, which is painted from it.

local P, at, nature = require "lib/palette", require "lib/valley/places", require "lib/scenery/nature"

local land = require "lib/valley/land" ()
local built = { require "lib/valley/village" (land), require "lib/valley/outposts" (land) }
local wilds = require "lib/valley/wilds" (land)

local ground = land.terrain {
  grass = P.grass, dryGrass = P.meadow, sand = P.sand, rock = P.mix(P.rock, P.slate, 0.25), snow = P.shade(P.snow, 0.94),
  sandBelow = 0.6, rockAbove = 32, snowAbove = 50, cover = nature.meadow_cover(),
}

return {
  land = land,
  ground = ground,
  objects = {
    require "lib/scenery/daylight",
    ground,
    object "Lake" {
      position = { at.lake[1], 0, at.lake[2] },
      Ocean {},
      object "Grid" { OceanGrid { size = { 100, 100 }, shallow = P.water, deep = P.deep } },
    },
    object "Buildings" { built },
    object "Wilds" { wilds },
  },
}
