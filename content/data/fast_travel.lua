-- Every travel point, in the order the maps list them. Ids are kept in saves: never reuse one. See lib/maps.
local maps = require "lib/maps"
local valley, barrow = maps.valley, maps.barrow

return FastTravelDatabaseAsset { fastTravelPoints = {
  valley.point { id = 1, name = "Village Waystone", place = { -16, -88 }, spawn = "Village Road" },
  valley.point { id = 2, name = "Crossroads Waystone", place = { -19, 26 }, spawn = "Crossroads" },
  valley.point { id = 3, name = "Barrow Waystone", place = { 45.5, 106 }, spawn = "Barrow Road" },
  barrow.point { id = 4, name = "Barrow Entrance", place = { 24, -62.8 }, spawn = "Entrance" },
  barrow.point { id = 5, name = "Barrow Hall", place = { 34.8, -29.2 }, spawn = "Hall" },
} }
