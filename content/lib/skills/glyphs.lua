-- The signs that skill icons are put together from, on a canvas of 64 by 64.
-- Each is a list of figures without a colour; `place` moves, scales and turns one.

local F = require "lib/figures"

local glyphs = {}

local function points(list)
  local result = {}
  for i = 1, #list, 2 do result[#result + 1] = { list[i], list[i + 1] } end
  return result
end

local function solid(list, fields) return F.polygon(with({ points = points(list) }, fields or {})) end
local function line(stroke, list) return F.line { points = points(list), stroke = stroke } end
local function dot(x, y, radius, fields) return F.circle(with({ center = { x, y }, radius = radius }, fields or {})) end

--- `glyph` scaled and turned anticlockwise about the middle of the canvas, which then moves to x, y.
function glyphs.place(glyph, x, y, scale, degrees)
  local sin, cos = math.sin(math.rad(degrees or 0)), math.cos(math.rad(degrees or 0))
  local function move(point)
    local dx, dy = (point[1] - 32) * scale, (point[2] - 32) * scale
    return { x + dx * cos - dy * sin, y + dx * sin + dy * cos }
  end
  local placed = {}
  for i, figure in ipairs(glyph) do
    local copy = with(figure, {})
    copy.center = figure.center and move(figure.center)
    copy.radius = figure.radius and figure.radius * scale
    copy.stroke = figure.stroke and figure.stroke * scale
    if figure.points then
      copy.points = {}
      for j, point in ipairs(figure.points) do copy.points[j] = move(point) end
    end
    placed[i] = copy
  end
  return placed
end

glyphs.sword = { solid { 32, 56, 36, 49, 35, 22, 29, 22, 28, 49 }, line(3.5, { 23, 21, 41, 21 }), line(4, { 32, 20, 32, 10 }) }
glyphs.arrow = {
  solid { 32, 57, 39, 42, 32, 45, 25, 42 }, line(3, { 32, 46, 32, 12 }),
  line(2.5, { 26, 9, 32, 16, 38, 9 }), line(2.5, { 26, 15, 32, 22, 38, 15 }),
}
glyphs.shield = { solid { 32, 54, 49, 48, 48, 28, 41, 17, 32, 10, 23, 17, 16, 28, 15, 48 } }
glyphs.flame = { solid({ 33, 57, 33, 57, 37, 42, 45, 44, 45, 44, 50, 24, 40, 10, 24, 10, 14, 24, 21, 40, 21, 40, 25, 34, 26, 48 }, { smooth = true }) }
glyphs.drop = { solid { 32, 55, 44, 32, 20, 32 }, dot(32, 25, 14) }
glyphs.heart = { dot(23, 39, 11), dot(41, 39, 11), solid { 13.5, 33, 32, 12, 50.5, 33, 32, 40 } }
glyphs.cross = { solid { 27, 51, 37, 51, 37, 37, 51, 37, 51, 27, 37, 27, 37, 13, 27, 13, 27, 27, 13, 27, 13, 37, 27, 37 } }
glyphs.bolt = { solid { 40, 56, 35, 37, 46, 37, 24, 7, 29, 28, 18, 28, 28, 56 } }
glyphs.burst = { F.star { center = { 32, 32 }, radius = 24, inner = 11, tips = 9 } }
glyphs.sun = { F.star { center = { 32, 32 }, radius = 25, inner = 7, tips = 4 }, dot(32, 32, 14, { stroke = 2.5 }) }
glyphs.slash = { solid { 32, 56, 37, 34, 32, 8, 32.5, 32 } }
glyphs.chevrons = { line(5, { 18, 36, 32, 49, 46, 36 }), line(5, { 18, 25, 32, 38, 46, 25 }), line(5, { 18, 14, 32, 27, 46, 14 }) }
glyphs.spikes = { solid { 11, 17, 15, 34, 22, 22, 31, 53, 38, 24, 47, 42, 53, 17 } }
glyphs.rift = { line(4, { 32, 54, 27, 43, 37, 35, 27, 25, 34, 10 }), solid { 11, 20, 17, 38, 23, 20 }, solid { 41, 20, 47, 42, 53, 20 } }
glyphs.cloud = { dot(21, 32, 9), dot(32, 37, 12), dot(44, 32, 9), solid { 21, 23, 44, 23, 44, 32, 21, 32 } }
glyphs.comet = { dot(32, 20, 10), solid { 22.5, 23, 24, 44, 28, 36, 32, 58, 36, 36, 40, 44, 41.5, 23 } }
glyphs.link = { dot(32, 32, 9, { stroke = 4 }) }
glyphs.ring = { dot(32, 32, 22, { stroke = 3 }) }
glyphs.waves = { dot(32, 32, 5), dot(32, 32, 13, { stroke = 3.5 }), dot(32, 32, 22, { stroke = 2.5 }) }
glyphs.skull = {
  dot(32, 37, 16), solid { 23, 28, 41, 28, 40, 13, 24, 13 },
  dot(25.5, 35, 4.5, { hollow = true }), dot(38.5, 35, 4.5, { hollow = true }), solid({ 32, 30, 35, 24, 29, 24 }, { hollow = true }),
}

--- `count` copies of a glyph, turned evenly about the middle.
local function spokes(count, glyph)
  local figures = {}
  for i = 1, count do
    for _, figure in ipairs(glyphs.place(glyph, 32, 32, 1, 360 * i / count)) do figures[#figures + 1] = figure end
  end
  return figures
end

glyphs.snowflake = spokes(6, { line(3.5, { 32, 32, 32, 54 }), line(3, { 26, 50, 32, 44, 38, 50 }) })
glyphs.whirl = spokes(3, { F.arc { center = { 32, 41 }, radius = 12, from = -70, to = 120, stroke = 4.5 } })
glyphs.sights = spokes(4, { line(3, { 32, 39, 32, 56 }), F.arc { center = { 32, 32 }, radius = 17, from = 0, to = 90, stroke = 3 } })

return glyphs
