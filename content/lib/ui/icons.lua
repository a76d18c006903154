-- The interface's own glyphs. All but the coin and the gem are white, and take the colour of the image that shows them.

local P, F = require "lib/palette", require "lib/figures"

local WHITE = P.white

--- Turns x1, y1, x2, y2, ... into a list of points.
local function points(numbers)
  local list = {}
  for i = 1, #numbers, 2 do list[#list + 1] = { numbers[i], numbers[i + 1] } end
  return list
end

--- The outline whose left half is given, completed across the middle of the canvas.
local function mirrored(numbers)
  local list = points(numbers)
  for i = #list, 1, -1 do
    if list[i][1] ~= 32 then list[#list + 1] = { 64 - list[i][1], list[i][2] } end
  end
  return list
end

local function glyph(figures) return Sprite { size = { 64, 64 }, figures = figures } end
local function line(stroke, numbers) return F.line { points = points(numbers), stroke = stroke, color = WHITE } end
local function shape(outline) return F.polygon { points = outline, color = WHITE } end
local function curve(outline) return F.polygon { points = outline, color = WHITE, smooth = true } end
local function dot(x, y, radius) return F.circle { center = { x, y }, radius = radius, color = WHITE } end
local function ring(x, y, radius, stroke) return F.circle { center = { x, y }, radius = radius, stroke = stroke, color = WHITE } end
local function bar(x, y, width, height) return F.rect { center = { x, y }, size = { width, height }, radius = 2, color = WHITE } end

local function arc(x, y, radius, from, to, stroke)
  return F.arc { center = { x, y }, radius = radius, from = from, to = to, stroke = stroke, color = WHITE }
end

local function cut(figure)
  figure.erase = true
  return figure
end

local function turned(degrees, figures)
  for _, figure in ipairs(figures) do figure.rotation = degrees end
  return figures
end

local function chevron(degrees) return glyph(turned(degrees, { line(7, { 25, 50, 43, 32, 25, 14 }) })) end

local function sword()
  return turned(-45, { shape(mirrored { 32, 68, 27, 60, 28, 20 }), bar(32, 17, 26, 5), bar(32, 9, 5, 14), dot(32, 1, 4) })
end

local icons = {
  close = glyph { line(7, { 17, 17, 47, 47 }), line(7, { 17, 47, 47, 17 }) },
  right = chevron(0), up = chevron(90), left = chevron(180), down = chevron(270),
  plus = glyph { line(7, { 15, 32, 49, 32 }), line(7, { 32, 15, 32, 49 }) },
  minus = glyph { line(7, { 15, 32, 49, 32 }) },
  check = glyph { line(8, { 13, 32, 27, 17, 52, 48 }) },
  pause = glyph { bar(22, 32, 11, 40), bar(42, 32, 11, 40) },
  menu = glyph { line(6, { 13, 47, 51, 47 }), line(6, { 13, 32, 51, 32 }), line(6, { 13, 17, 51, 17 }) },
  spinner = glyph { arc(32, 32, 24, 0, 280, 6) },
  reticle = glyph {
    dot(32, 32, 3), arc(32, 32, 20, 20, 70, 3), arc(32, 32, 20, 110, 160, 3), arc(32, 32, 20, 200, 250, 3),
    arc(32, 32, 20, 290, 340, 3),
  },
  bubbles = glyph { ring(24, 24, 15, 4), ring(47, 43, 8, 3.5), dot(31, 53, 4) },
  star = glyph { F.star { center = { 32, 30 }, radius = 29, inner = 12.5, tips = 5, color = WHITE } },
  lock = glyph { arc(32, 38, 12, -20, 200, 6), bar(32, 21, 38, 28), cut(line(5, { 32, 25, 32, 16 })) },
  bag = glyph {
    curve(mirrored { 32, 5, 11, 8, 8, 24, 22, 42 }), shape(mirrored { 32, 55, 19, 59, 26, 42 }),
    cut(line(3, { 18, 43, 46, 43 })),
  },
  book = glyph {
    shape(points { 30, 10, 30, 48, 20, 54, 5, 52, 5, 14, 20, 16 }), shape(points { 34, 10, 34, 48, 44, 54, 59, 52, 59, 14, 44, 16 }),
    cut(F.star { center = { 47, 34 }, radius = 10, inner = 3.5, tips = 4, color = WHITE }),
    cut(line(2.5, { 11, 41, 24, 40 })), cut(line(2.5, { 11, 33, 24, 32 })), cut(line(2.5, { 11, 25, 24, 24 })),
  },
  scroll = glyph {
    bar(32, 32, 34, 40), bar(32, 53, 44, 9), bar(32, 11, 44, 9),
    cut(line(3, { 22, 40, 42, 40 })), cut(line(3, { 22, 31, 42, 31 })), cut(line(3, { 22, 22, 36, 22 })),
  },
  hero = glyph { dot(32, 45, 12), shape(mirrored { 32, 7, 9, 7, 11, 20, 18, 27, 26, 30, 32, 27 }) },
  drop = glyph { line(6, { 32, 56, 32, 26 }), line(6, { 20, 37, 32, 24, 44, 37 }), line(5, { 10, 22, 10, 9, 54, 9, 54, 22 }) },

  sword = glyph(sword()),
  sheathe = glyph(turned(135, { bar(32, 44, 9, 42), cut(bar(32, 28, 12, 2)), bar(32, 17, 26, 5), bar(32, 9, 5, 14), dot(32, 1, 4) })),
  jump = glyph { arc(30, 12, 24, 180, 60, 6), line(6, { 36, 45, 46, 31, 29, 25 }), bar(32, 6, 56, 4) },
  faster = glyph { line(7, { 13, 48, 29, 32, 13, 16 }), line(7, { 35, 48, 51, 32, 35, 16 }) },
  eye = glyph { curve(mirrored { 32, 50, 14, 44, 0, 32, 14, 20, 32, 14 }), cut(dot(32, 32, 12)), dot(32, 32, 7) },
  swap = glyph {
    line(5, { 12, 43, 50, 43 }), line(5, { 41, 53, 51, 43, 41, 33 }), line(5, { 52, 21, 14, 21 }), line(5, { 23, 31, 13, 21, 23, 11 }),
  },
  shield = glyph { shape(mirrored { 32, 59, 11, 52, 11, 30, 18, 15, 32, 4 }), cut(line(2, { 32, 51, 32, 13 })) },
  quiver = glyph(turned(-25, {
    bar(32, 22, 19, 40), line(3, { 26, 45, 24, 59 }), line(3, { 32, 45, 32, 62 }), line(3, { 38, 45, 40, 59 }),
    cut(line(2, { 20, 34, 44, 34 })),
  })),
  helmet = glyph { dot(32, 36, 21), shape(mirrored { 32, 8, 13, 8, 11, 36 }), cut(bar(32, 32, 30, 6)), cut(bar(32, 18, 8, 26)) },
  torso = glyph { shape(mirrored { 32, 48, 24, 56, 5, 47, 10, 34, 18, 37, 20, 22, 17, 7, 32, 5 }) },
  shoulders = glyph { curve(mirrored { 32, 46, 14, 49, 3, 34, 4, 19, 19, 28, 32, 30 }), cut(dot(32, 47, 11)) },
  gloves = glyph {
    bar(34, 26, 24, 20), bar(34, 9, 28, 9), line(5, { 24.5, 34, 23, 52 }), line(5, { 31, 34, 31, 57 }),
    line(5, { 37.5, 34, 39, 55 }), line(5, { 43.5, 34, 46, 48 }), line(6, { 24, 22, 12, 34 }),
  },
  trousers = glyph { shape(mirrored { 32, 57, 17, 57, 12, 6, 27, 6, 32, 38 }), cut(line(2, { 14, 50, 50, 50 })) },
  boots = glyph { shape(points { 15, 57, 38, 57, 36, 27, 53, 18, 55, 7, 15, 7, 18, 28 }), cut(line(2, { 12, 48, 42, 48 })) },
  necklace = glyph { arc(32, 44, 19, 140, 400, 3.5), shape(mirrored { 32, 26, 23, 15, 32, 3 }) },
  ring = glyph { ring(32, 25, 16, 6), shape(mirrored { 32, 59, 26, 59, 21, 52, 32, 41 }) },
  potion = glyph { dot(32, 23, 18), bar(32, 44, 11, 16), bar(32, 55, 18, 6) },
  mount = glyph { arc(32, 30, 19, 125, 415, 10), bar(20, 51, 14, 9), bar(44, 51, 14, 9) },
  -- A sheet folded in three, with a route across it.
  map = glyph {
    shape(points { 6, 50, 22, 56, 42, 50, 58, 56, 58, 14, 42, 8, 22, 14, 6, 8 }),
    cut(line(2.5, { 22, 14, 22, 56 })), cut(line(2.5, { 42, 8, 42, 50 })),
    cut(line(3.5, { 13, 20, 25, 34, 37, 28, 50, 44 })),
  },
  -- An arrowhead that points up, as the hero faces.
  heading = glyph { shape(points { 32, 60, 54, 8, 32, 20, 10, 8 }) },
  waystone = glyph { shape(mirrored { 32, 58, 24, 50, 22, 12 }), bar(32, 8, 36, 8), cut(dot(32, 38, 5)) },

  coin = glyph {
    F.circle { center = { 32, 32 }, radius = 28, color = P.flame, bottomColor = P.autumn },
    F.circle { center = { 32, 32 }, radius = 21, stroke = 3, color = P.alpha(P.wood, 0.7) },
    F.star { center = { 32, 32 }, radius = 14, inner = 5.5, tips = 4, color = P.alpha(P.wood, 0.8) },
  },
  -- A cut stone, crown over pavilion, in the colours of the gems the shop takes.
  gem = glyph {
    F.polygon { points = points { 8, 42, 20, 56, 44, 56, 56, 42 }, color = P.haze },
    F.polygon { points = points { 8, 42, 56, 42, 32, 6 }, color = P.ice },
    F.polygon { points = points { 22, 42, 42, 42, 32, 16 }, color = P.alpha(P.white, 0.45) },
  },
}

return icons
