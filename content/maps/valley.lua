-- The world map: the valley, painted from its terrain. The lake's surface is at 0.
local valley = require("lib/maps").valley
return MapPicture {
  ground = require("lib/valley/scenery").ground, area = valley.area, pixelsPerMetre = valley.pixelsPerMetre, waterLevel = 0, detail = 0.6,
}
