-- The maps of the game and the travel points on them. A map is painted from the ground itself (MapPicture); the
-- world map is group 0, and each local map has a group of its own.
--
--   maps.valley.point { id = 3, name = "Barrow Waystone", place = { 45.5, 106 }, spawn = "Barrow Waystone" }
--
-- gives a record for data/fast_travel, at the pixel of the place `{ x, z }`. The scene needs a spawn point of that name
-- and `maps.trigger` at the place, which unlocks the point when the hero gets there. A point of one map may lead into
-- another scene: `scene = "Level_Highlands"`.

local maps = {}

local function define(spec)
  local map = spec
  function map.pixel(place)
    return { (place[1] - map.area[1]) * map.pixelsPerMetre, (map.area[4] - place[2]) * map.pixelsPerMetre }
  end
  function map.point(fields)
    return {
      id = fields.id, groupID = map.group, name = fields.name, sceneName = fields.scene or map.scene, spawnLocation = fields.spawn,
      positionOnMap = map.pixel(fields.place), startUnlocked = fields.unlocked,
    }
  end
  --- The picture's north-west corner, where a marker stands: map pixel (0, 0).
  function map.corner(height)
    return { map.area[1], height or 0, map.area[4] }
  end
  return map
end

--- The world map pictures the valley; `area` is west, south, east and north in metres.
maps.valley = define { group = 0, scene = "Level_Rerod_Map", area = { -160, -160, 160, 160 }, pixelsPerMetre = 3.5 }
maps.barrow = define { group = 1, scene = "Level_Barrow", area = { -6, -74, 66, 2 }, pixelsPerMetre = 8 }
--- The highlands behind the High Pass, in the true places of their world (lib/world/places), with a margin at the
--- south so that the hero coming up the pass stands inside the picture.
maps.highlands = define { group = 2, scene = "Level_Highlands", area = { -1600, -200, 1600, 3000 }, pixelsPerMetre = 0.35 }

--- A volume that unlocks the travel point `id` when the hero walks into it.
function maps.trigger(spec)
  return object(spec.name or "Travel Point") {
    position = spec.position, layer = "Interactable",
    SphereCollider { radius = spec.radius or 5, trigger = true },
    FastTravelTrigger { fastTravelPointID = spec.id },
  }
end

--- A volume in which the hero cannot travel: `size = { x, y, z }` about `position`.
function maps.no_travel(spec)
  return object(spec.name or "No Travel") {
    position = spec.position, layer = "Interactable",
    BoxCollider { size = spec.size, trigger = true },
    DisableFastTravelInArea {},
  }
end

return maps
