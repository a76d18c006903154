-- A signpost whose boards name where the roads beside it lead: each board points along its road, from the top down,
-- and its name faces the reader. The names are read on the road, not through the hills from afar.
--
--   signpost { { "The Ford", 200 }, { "The High Pass", 200 } }   -- names and where they lie, as landscape.heading
--
-- The post is placed unturned; the boards turn themselves.

local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"

-- Names show through whatever stands between, so they show only to one close enough to read them.
local HEIGHT, REACH = 2.6, 15

-- The name faces whoever reads it, from either side of the board.
local function name(title, width)
  return object "Name" {
    position = { width / 2 + 0.1, 0.21, 0 },
    TextMesh { text = title, size = 0.22, color = P.parchment, reach = REACH },
  }
end

--- A board of the post: its local x runs along `heading`.
local function board(title, heading, height)
  local width = math.max(1.7, 0.4 + 0.13 * #title)
  return object(title) {
    position = { 0, height, 0 }, rotation = { 0, heading - 90, 0 },
    MeshRenderer { mesh = S.mesh {
      prop.slab({ width, 0.42, 0.08 }, { width / 2 + 0.1, 0, 0 }, P.wood),
      S.extrusion { position = { width + 0.1, 0, 0 }, outline = { { 0, 0 }, { 0.3, 0.21 }, { 0, 0.42 } }, depth = 0.08, color = P.wood },
    } },
    name(title, width),
  }
end

return function(names)
  local boards = {}
  for i, each in ipairs(names) do boards[i] = board(each[1], each[2], HEIGHT - 0.7 - (i - 1) * 0.52) end
  return object "Signpost" {
    static = true,
    MeshRenderer { mesh = S.mesh { prop.slab({ 0.16, HEIGHT, 0.16 }, { 0, 0, 0 }, P.bark) } },
    prop.post(0.12, HEIGHT),
    boards,
  }
end
