-- The look of every screen: dark translucent panels, a thin gold line, parchment-coloured text.
-- Lengths are canvas units: a screen is at least 960 wide and 720 high.

local args = require "lib/args"
local P, F = require "lib/palette", require "lib/figures"

local theme = {
  text = P.parchment,
  dim = P.mix(P.parchment, P.slate, 0.45),
  accent = P.gold,
  good = P.mix(P.poison, P.parchment, 0.35),
  bad = P.mix(P.fire, P.rose, 0.45),
  health = P.shade(P.red, 1.15),
  energy = P.sky,
  experience = P.gold,
  scrim = P.alpha(P.shade(P.ink, 0.5), 0.62),
  rule = P.alpha(P.gold, 0.35),
  keyText = P.ink,

  titleSize = 34, headingSize = 25, bodySize = 21, smallSize = 18,

  -- A twelfth of the screen's height: the least that a thumb hits reliably.
  touch = 60,
  gap = 8,
  margin = 16,

  clickSound = "ui_click",
}

local night = P.mix(P.ink, P.deep, 0.08)
local line = P.alpha(P.mix(P.gold, P.bark, 0.3), 0.9)
local faintLine = P.alpha(P.gold, 0.28)

--- A stretchable rounded box that fades from `top` to `bottom`, with an optional `edge`.
function theme.box(look)
  args.check(look, "theme.box", "radius top bottom edge width")
  local radius = look.radius or 8
  local side = 2 * radius + 24
  local function rect(inset, fields)
    fields.center, fields.size = { side / 2, side / 2 }, { side - 2 * inset, side - 2 * inset }
    fields.radius = math.max(radius - inset, 0)
    return F.rect(fields)
  end
  local figures = { rect(0.5, { color = look.top, bottomColor = look.bottom }) }
  if look.edge then
    local width = look.width or 1.5
    figures[2] = rect(width / 2 + 0.25, { color = look.edge, stroke = width })
  end
  local border = radius + 3
  return Sprite { size = { side, side }, border = { border, border, border, border }, figures = figures }
end

local function disc(top, bottom, edge, width)
  return Sprite { size = { 64, 64 }, figures = {
    F.circle { center = { 32, 32 }, radius = 31, color = top, bottomColor = bottom },
    F.circle { center = { 32, 32 }, radius = 30.5, color = edge, stroke = width },
  } }
end

--- The frame of a window: a double line with a stud in each corner.
local function window()
  local figures = {
    F.rect { center = { 48, 48 }, size = { 95, 95 }, radius = 12, color = P.alpha(night, 0.95) },
    F.rect { center = { 48, 48 }, size = { 94, 94 }, radius = 12, color = line, stroke = 1.5 },
    F.rect { center = { 48, 48 }, size = { 84, 84 }, radius = 8, color = P.alpha(P.gold, 0.14), stroke = 1 },
  }
  for quarter = 0, 3 do
    figures[#figures + 1] = F.star { center = { 9, 9 }, radius = 5, inner = 2.4, tips = 4, color = line, rotation = 90 * quarter }
  end
  return Sprite { size = { 96, 96 }, border = { 24, 24, 24, 24 }, figures = figures }
end

local raised, sunk = P.mix(night, P.slate, 0.42), P.mix(night, P.slate, 0.16)
local warm, ember = P.mix(P.bark, P.gold, 0.36), P.mix(P.bark, P.ink, 0.15)

theme.sprites = {
  window = window(),
  panel = theme.box { top = P.alpha(night, 0.78), edge = P.alpha(line, 0.6), width = 1.25, radius = 10 },
  inset = theme.box { top = P.alpha(P.shade(night, 0.45), 0.6), edge = P.alpha(P.gold, 0.14), width = 1 },
  -- What the HUD's read-outs sit on, so that they stay legible over sky, snow, leaves and shade alike.
  plate = theme.box { top = P.alpha(night, 0.72), bottom = P.alpha(night, 0.84), edge = P.alpha(line, 0.45), width = 1, radius = 9 },
  button = theme.box { top = raised, bottom = sunk, edge = line },
  primary = theme.box { top = warm, bottom = ember, edge = P.gold },
  round = disc(P.alpha(raised, 0.8), P.alpha(night, 0.8), line, 1.5),
  portrait = disc(raised, night, P.gold, 2),
  tab = theme.box { top = P.alpha(sunk, 0.8), edge = faintLine, width = 1 },
  tabSelected = theme.box { top = warm, bottom = ember, edge = P.gold },
  row = theme.box { top = P.alpha(raised, 0.45), edge = P.alpha(P.gold, 0.12), width = 1, radius = 6 },
  slot = theme.box { top = P.mix(night, P.slate, 0.1), bottom = P.mix(night, P.slate, 0.3), edge = faintLine, width = 1, radius = 6 },
  selection = theme.box { top = P.alpha(P.flame, 0.1), edge = P.flame, width = 3, radius = 7 },
  track = theme.box { top = P.alpha(P.shade(night, 0.5), 0.85), edge = P.alpha(line, 0.7), width = 1, radius = 4 },
  -- White, to be tinted.
  fill = theme.box { top = P.white, bottom = P.shade(P.white, 0.62), radius = 2 },
  solid = theme.box { top = P.white, radius = 6 },
  disc = Sprite { size = { 64, 64 }, figures = { F.circle { center = { 32, 32 }, radius = 31, color = P.white } } },
  knob = disc(P.flame, P.mix(P.gold, P.bark, 0.45), P.bark, 2),
  key = theme.box { top = P.parchment, bottom = P.mix(P.parchment, P.wood, 0.35), edge = P.bark, width = 1, radius = 4 },
  glow = Sprite { size = { 64, 64 }, figures = { F.circle { center = { 32, 32 }, radius = 20, blur = 22, color = P.white } } },
}

return theme
