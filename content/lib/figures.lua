-- The flat figures that sprites are drawn from; docs/art.md lists their fields.

local figures = {}

for name, kind in pairs { rect = "Rect", circle = "Circle", polygon = "Polygon", line = "Line" } do
  figures[name] = function(fields) return with(fields, { kind = kind }) end
end

local function polar(center, radius, degrees)
  return { center[1] + radius * math.cos(math.rad(degrees)), center[2] + radius * math.sin(math.rad(degrees)) }
end

--- A line along a circle, anticlockwise `from` one angle `to` another; 0 degrees is to the right.
function figures.arc(fields)
  local line = figures.line(fields)
  local steps = math.ceil(math.abs(fields.to - fields.from) / 12)
  line.points = {}
  for i = 0, steps do
    line.points[i + 1] = polar(fields.center, fields.radius, fields.from + (fields.to - fields.from) * i / steps)
  end
  line.center, line.radius, line.from, line.to = nil, nil, nil, nil
  return line
end

--- A star of `tips` points, the first upright, reaching from `inner` out to `radius`.
function figures.star(fields)
  local polygon = figures.polygon(fields)
  polygon.points = {}
  for i = 0, fields.tips * 2 - 1 do
    polygon.points[i + 1] = polar(fields.center, i % 2 == 0 and fields.radius or fields.inner, 90 + 180 * i / fields.tips)
  end
  polygon.center, polygon.radius, polygon.inner, polygon.tips = nil, nil, nil, nil
  return polygon
end

return figures
