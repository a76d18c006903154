-- What the scenes before the game share: the valley as their backdrop, and cameras that look at it.

local valley = require "lib/valley/scenery"

local front = {}

--- What any of them holds besides its cameras and screens.
front.stage = {
  object "Valley" { valley.objects },
  object "Music" { AudioListener {}, PlayPlaylistOnStart { playlist = "exploration" } },
  require("lib/appliers").scene,
}

--- The point `lift` metres above the ground or the lake at `place`, moved by `east` and `north`.
function front.point(place, east, north, lift)
  local x, z = place[1] + east, place[2] + north
  return { x, math.max(valley.land.height { x, z }, 0) + lift, z }
end

--- The fields of an object that stands at `from` and looks at `to`.
function front.look(from, to)
  local x, y, z = to[1] - from[1], to[2] - from[2], to[3] - from[3]
  return { position = from, rotation = { -math.deg(math.atan2(y, math.sqrt(x * x + z * z))), math.deg(math.atan2(x, z)), 0 } }
end

return front
