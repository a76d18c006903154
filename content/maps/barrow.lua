-- The barrow's own map, surveyed from where one can walk on its floor.
local barrow = require("lib/maps").barrow
return MapPicture { area = barrow.area, pixelsPerMetre = barrow.pixelsPerMetre, floorHeight = 0, detail = 0.5 }
