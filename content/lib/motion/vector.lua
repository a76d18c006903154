-- The little arithmetic that motions are written with. Angles are degrees; a phase runs from 0 to 1.
local V = {}

function V.sin(degrees) return math.sin(math.rad(degrees)) end
function V.cos(degrees) return math.cos(math.rad(degrees)) end

-- 1 at phase `peak`, -1 half a cycle later.
function V.wave(phase, peak) return math.cos(2 * math.pi * (phase - peak)) end

function V.lerp(a, b, t) return a + (b - a) * t end
function V.clamp(value, low, high) return math.max(low, math.min(high, value)) end

-- Eases from 0 to 1 while `value` goes from `from` to `to`.
function V.ease(value, from, to)
  local t = V.clamp((value - from) / (to - from), 0, 1)
  return t * t * (3 - 2 * t)
end

-- a + b * scale
function V.add(a, b, scale)
  scale = scale or 1
  return { a[1] + b[1] * scale, a[2] + b[2] * scale, a[3] + b[3] * scale }
end

function V.scale(a, scale) return { a[1] * scale, a[2] * scale, a[3] * scale } end
function V.mix(a, b, t) return V.add(V.scale(a, 1 - t), b, t) end

function V.yawed(a, degrees)
  local sin, cos = V.sin(degrees), V.cos(degrees)
  return { a[1] * cos + a[3] * sin, a[2], a[3] * cos - a[1] * sin }
end

function V.pitched(a, degrees)
  local sin, cos = V.sin(degrees), V.cos(degrees)
  return { a[1], a[2] * cos - a[3] * sin, a[3] * cos + a[2] * sin }
end

-- A new table with the entries of all the given ones; later ones win.
function V.merge(...)
  local merged = {}
  for i = 1, select("#", ...) do
    for key, value in next, select(i, ...) or {} do merged[key] = value end
  end
  return merged
end

return V
