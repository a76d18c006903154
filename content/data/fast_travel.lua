-- Every travel point, in the order the maps list them. Ids are kept in saves: never reuse one. See lib/maps.
local maps = require "lib/maps"
local valley, barrow, highlands = maps.valley, maps.barrow, maps.highlands
local at = require "lib/world/places"

--- The highlands' point of a place, where its scene's spawn point of the same name stands.
local function highland(name, place)
  return highlands.point { id = at.travel.ids[name], name = name, place = at.travel.at(place), spawn = name }
end

return FastTravelDatabaseAsset { fastTravelPoints = {
  valley.point { id = 1, name = "Village Waystone", place = { -16, -88 }, spawn = "Village Road" },
  valley.point { id = 2, name = "Crossroads Waystone", place = { -19, 26 }, spawn = "Crossroads" },
  valley.point { id = 3, name = "Barrow Waystone", place = { 45.5, 106 }, spawn = "Barrow Road" },
  barrow.point { id = 4, name = "Barrow Entrance", place = { 24, -62.8 }, spawn = "Entrance" },
  barrow.point { id = 5, name = "Barrow Hall", place = { 34.8, -29.2 }, spawn = "Hall" },
  -- The pass stands on the valley's map at its gate, and leads up into the highlands.
  valley.point { id = at.travel.pass, name = "High Pass", place = { -46, 134 }, scene = highlands.scene, spawn = "Pass" },
  highland("Ford", at.ford), highland("Greywood", at.forest), highland("Aldmere", at.town),
  highland("Bandit Fort", at.fort), highland("Hunting Grounds", at.hunting), highland("Beast's Lair", at.beast),
  highland("Dragon's Lair", at.dragon),
} }
