-- Stonework of separate blocks, for walls, towers and ruins. These give shapes.

local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"

local masonry = {}

local function block_color(random, color)
  return P.shade(P.mix(color, random() < 0.15 and P.moss or P.slate, random(0, 0.25)), random(0.88, 1.08))
end

--- The face of a wall on the plane z = 0, facing +Z and centred on x, in blocks of about `block` = { width, height }.
function masonry.face(random, width, height, block, color)
  local rows, columns, faces = math.floor(height / block[2] + 0.5), math.floor(width / block[1] + 0.5), {}
  local function quad(left, right, bottom, top, out, tint)
    faces[#faces + 1] = S.polygon {
      path = { { right, bottom, out() }, { right, top, out() }, { left, top, out() }, { left, bottom, out() } }, color = tint, vary = 0,
    }
  end
  quad(-width / 2, width / 2, 0, height, function() return 0 end, P.shade(color, 0.56))
  for row = 1, rows do
    for column = row % 2, columns do
      local left = (column - 1 + (1 - row % 2) / 2) * width / columns - width / 2
      quad(math.max(left, -width / 2) + 0.025, math.min(left + width / columns, width / 2) - 0.025,
        (row - 1) * height / rows + 0.025, row * height / rows - 0.025, function() return random(0.02, 0.08) end, block_color(random, color))
    end
  end
  return S.group(faces)
end

--- A free-standing wall along X with battlements.
function masonry.rampart(random, width, height, thickness, color)
  local merlons = math.floor(width / 2)
  local function side(yaw)
    return S.group {
      rotation = { 0, yaw, 0 },
      S.group { position = { 0, 0, thickness / 2 }, masonry.face(random, width, height, { 2, 1.1 }, color) },
    }
  end
  return S.group {
    side(0), side(180),
    prop.slab({ width, 0.4, thickness + 0.5 }, { 0, height, 0 }, color),
    S.each(merlons, function(i)
      return prop.slab({ 1.1, 0.9, thickness + 0.4 }, { (i - 0.5) * width / merlons - width / 2, height + 0.4, 0 }, block_color(random, color))
    end),
  }
end

--- A round tower in courses. `courses(side)` may give fewer for some of its 12 sides, which makes a ruin.
function masonry.tower(random, radius, count, color, courses)
  return S.each(12, function(side)
    return S.each(courses and courses(side) or count, function(course)
      local reach = radius * (1 - course * 0.008)
      return S.group {
        rotation = { 0, side * 30 + course % 2 * 15, 0 },
        prop.slab({ reach * 0.56, 1.2, 0.9 }, { 0, course * 1.2 - 1.8, reach - 0.45 + random(-0.05, 0.05) }, block_color(random, color)),
      }
    end)
  end)
end

--- Two piers and a round arch in the plane z = 0. `span` and `height` are those of the opening.
function masonry.arch(random, span, height, thickness, color)
  local radius, stone = span / 2, 0.5 + span * 0.09
  local spring = height - radius
  local courses = math.ceil(spring / 0.9)
  return S.group {
    S.each(courses * 2, function(i)
      local size = { stone + (i % 4 < 2 and 0.25 or 0), spring / courses, thickness }
      local at = { (i % 2 * 2 - 1) * (radius + size[1] / 2), math.floor((i - 1) / 2) * size[2], 0 }
      return prop.slab(size, at, block_color(random, color), { rough = 0.03, seed = i })
    end),
    S.each(9, function(i)
      local key = i == 5 and 0.25 or 0
      return S.group {
        position = { 0, spring, 0 }, rotation = { 0, 0, (i - 5) * 20 },
        prop.slab({ radius * 0.35, stone + key, thickness + key }, { 0, radius - 0.03, 0 }, block_color(random, color),
          { taper = { 1 + stone / radius, 1 } }),
      }
    end),
  }
end

--- A column of drums on a square base; with a capital unless it is `broken`.
function masonry.column(random, height, color, broken)
  local drums = math.ceil(height / 1.2)
  return S.group {
    prop.slab({ 1.3, 0.7, 1.3 }, { 0, -0.25, 0 }, block_color(random, color), { taper = { 0.9, 0.9 } }),
    S.each(drums, function(i)
      return S.cylinder {
        position = { 0, (i - 1) * height / drums, 0 }, radius = 0.5, top = 0.47, height = height / drums, sides = 7,
        rough = broken and i == drums and 0.14 or 0.015, seed = prop.seed(random), color = block_color(random, color),
      }
    end),
    not broken and prop.slab({ 1, 0.5, 1 }, { 0, height - 0.5, 0 }, color, { taper = { 1.4, 1.4 } }) or nil,
  }
end

return masonry
