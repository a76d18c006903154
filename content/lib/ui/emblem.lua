-- The game's sign, three mountains under a star, and its name.

local P, F, ui = require "lib/palette", require "lib/figures", require "lib/ui"

local emblem = {}

local function peak(x, height, halfWidth, color)
  local foot, cap = 44, 0.3
  local top = foot + height
  local snowLine = top - height * cap
  return {
    F.polygon { points = { { x - halfWidth, foot }, { x, top }, { x + halfWidth, foot } }, color = color, bottomColor = P.shade(color, 0.55) },
    F.polygon { color = P.parchment, points = {
      { x - halfWidth * cap, snowLine }, { x, top }, { x + halfWidth * cap, snowLine }, { x + 2, snowLine + 3 }, { x - 2, snowLine - 3 },
    } },
  }
end

emblem.sprite = Sprite { size = { 160, 160 }, figures = concat(
  {
    F.circle { center = { 80, 80 }, radius = 74, color = P.mix(P.deep, P.ink, 0.45), bottomColor = P.ink },
    F.star { center = { 80, 128 }, radius = 15, inner = 4.5, tips = 4, color = P.flame },
  },
  peak(50, 40, 28, P.red), peak(110, 40, 28, P.blue), peak(80, 62, 36, P.green),
  {
    F.circle { center = { 80, 80 }, radius = 74, color = P.gold, stroke = 3 },
    F.circle { center = { 80, 80 }, radius = 67, color = P.alpha(P.gold, 0.4), stroke = 1 },
    F.line { points = { { 28, 43 }, { 132, 43 } }, color = P.gold, stroke = 2 },
  }
) }

function emblem.title(fields)
  return ui.heading(with({ name = "Title", text = "Velmorian", color = P.flame, align = "Center", shadow = true }, fields))
end

return emblem
