-- Shapes a height field step by step, and answers where things may stand on it. Places are { x, z }.

local landscape = {}

local floor, sqrt, min, max = math.floor, math.sqrt, math.min, math.max

--- Eases from 0 at `from` to 1 at `to`; `from` may be the greater.
function landscape.ramp(from, to, value)
  local t = (value - from) / (to - from)
  if t <= 0 then return 0 elseif t >= 1 then return 1 end
  return t * t * (3 - 2 * t)
end
local ramp = landscape.ramp

--- A function of x and z that wanders smoothly in -1..1, with features about `size` metres across.
function landscape.noise(seed, size)
  local random, lattice = rng(seed), {}
  for i = 0, 33 * 33 do lattice[i] = random(-1, 1) end
  for i = 0, 32 do lattice[i * 33 + 32] = lattice[i * 33] end
  for i = 0, 32 do lattice[32 * 33 + i] = lattice[i] end
  return function(x, z)
    x, z = x / size % 32, z / size % 32
    local u, v = x % 1, z % 1
    local i = (z - v) * 33 + (x - u)
    u, v = u * u * (3 - 2 * u), v * v * (3 - 2 * v)
    local near, far = lattice[i], lattice[i + 33]
    near, far = near + (lattice[i + 1] - near) * u, far + (lattice[i + 34] - far) * u
    return near + (far - near) * v
  end
end

--- The place at a heading and distance from another.
function landscape.toward(from, yaw, distance)
  return { from[1] + math.sin(math.rad(yaw)) * distance, from[2] + math.cos(math.rad(yaw)) * distance }
end

function landscape.heading(from, to)
  return math.deg(math.atan2(to[1] - from[1], to[2] - from[2]))
end

function landscape.distance(from, to)
  return sqrt((to[1] - from[1]) ^ 2 + (to[2] - from[2]) ^ 2)
end

--- A Catmull-Rom curve through the places, as places about `step` metres apart.
function landscape.curve(places, step)
  local points = {}
  for i = 1, #places - 1 do
    local a, b, c, d = places[max(i - 1, 1)], places[i], places[i + 1], places[min(i + 2, #places)]
    local count = math.ceil(landscape.distance(b, c) / step)
    for n = 0, count - 1 do
      local t, point = n / count, {}
      for k = 1, 2 do
        point[k] = b[k] + 0.5 * t * (c[k] - a[k] + t * (2 * a[k] - 5 * b[k] + 4 * c[k] - d[k] + t * (3 * (b[k] - c[k]) + d[k] - a[k])))
      end
      points[#points + 1] = point
    end
  end
  points[#points + 1] = places[#places]
  return points
end

--- A square of `side` metres around the origin, sampled from `height(x, z)` every `cell` metres.
function landscape.new(side, cell, height)
  local land = {}
  local half, cells = side / 2, side / cell
  local heights, taken, paths, tints = {}, {}, {}, {}
  for row = 0, cells do
    for column = 0, cells do heights[#heights + 1] = height(column * cell - half, row * cell - half) end
  end

  local function index_of(at)
    return floor((at[2] + half) / cell + 0.5) * (cells + 1) + floor((at[1] + half) / cell + 0.5) + 1
  end

  local function for_samples_near(at, radius, visit)
    for row = max(math.ceil((at[2] - radius + half) / cell), 0), min(floor((at[2] + radius + half) / cell), cells) do
      for column = max(math.ceil((at[1] - radius + half) / cell), 0), min(floor((at[1] + radius + half) / cell), cells) do
        local distance = sqrt((column * cell - half - at[1]) ^ 2 + (row * cell - half - at[2]) ^ 2)
        if distance <= radius then visit(row * (cells + 1) + column + 1, distance) end
      end
    end
  end

  local function stroke(places, width, color)
    return { points = map(places, function(at) return { at[1] + half, at[2] + half } end), width = width, color = color }
  end

  --- Follows the triangles of the engine's Terrain exactly.
  function land.height(at)
    local x, z = (at[1] + half) / cell, (at[2] + half) / cell
    local column, row = floor(x), floor(z)
    local u, v, i = x - column, z - row, row * (cells + 1) + column + 1
    local a, d, b, c = heights[i], heights[i + 1], heights[i + cells + 1], heights[i + cells + 2]
    if (column + row) % 2 == 0 then
      return v >= u and a + (b - a) * v + (c - b) * u or a + (d - a) * u + (c - d) * v
    end
    return u + v <= 1 and a + (d - a) * u + (b - a) * v or c + (b - c) * (1 - u) + (d - c) * (1 - v)
  end

  --- Rise over run.
  function land.slope(at)
    local i = index_of(at)
    return sqrt((heights[i + 1] - heights[i - 1]) ^ 2 + (heights[i + cells + 1] - heights[i - cells - 1]) ^ 2) / (2 * cell)
  end

  --- The position on the ground, or `lift` metres above it.
  function land.position(at, lift)
    return { at[1], land.height(at) + (lift or 0), at[2] }
  end

  --- Flattens a disc, at `level` or else at its middle's height, and blends it in over `blend` metres.
  function land.level(at, radius, blend, level)
    level = level or land.height(at)
    for_samples_near(at, radius + blend, function(i, distance)
      heights[i] = heights[i] + (level - heights[i]) * ramp(radius + blend, radius, distance)
    end)
  end

  --- Keeps whatever is scattered later out of a disc.
  function land.reserve(at, radius)
    for_samples_near(at, radius, function(i) taken[i] = true end)
  end

  function land.is_free(at)
    return not taken[index_of(at)]
  end

  --- Paints a line of bare ground, or with one place a disc.
  function land.paint(places, width, color)
    paths[#paths + 1] = stroke(places, width, color)
    for _, at in ipairs(places) do land.reserve(at, width / 2 + 2.6) end
  end

  --- Shades the grass of a disc; the colour's alpha is its strength.
  function land.tint(at, radius, color)
    tints[#tints + 1] = stroke({ at }, radius * 2, color)
  end

  --- A winding road through the places, cut level from side to side and evened out along its length.
  function land.road(places, width, color)
    local points = landscape.curve(places, 2)
    local levels = map(points, land.height)
    for _ = 1, 12 do
      for i = 2, #levels - 1 do levels[i] = (levels[i - 1] + levels[i] + levels[i + 1]) / 3 end
    end
    local nearest, level_at = {}, {}
    for n, at in ipairs(points) do
      for_samples_near(at, width / 2 + 4, function(i, distance)
        if distance < (nearest[i] or math.huge) then nearest[i], level_at[i] = distance, levels[n] end
      end)
    end
    for i, distance in pairs(nearest) do
      heights[i] = heights[i] + (level_at[i] - heights[i]) * ramp(width / 2 + 4, width / 2 + 0.5, distance)
    end
    land.paint(points, width, color)
    return points
  end

  --- An object standing on the ground; `clearing` reserves so many metres around it.
  function land.place(thing, at, yaw, clearing)
    if clearing then land.reserve(at, clearing) end
    local pose = { position = land.position(at), rotation = { 0, yaw or 0, 0 } }
    return type(thing) == "string" and instance(thing)(pose) or with(thing, pose)
  end

  --- Tries `tries` random free places in the disc of `radius` around `at`. `choose(at, random)` gives an object or nil.
  function land.scatter(fields)
    local random, objects = rng(fields.seed), {}
    for _ = 1, fields.tries do
      local at = landscape.toward(fields.at, random(0, 360), fields.radius * sqrt(random()))
      local inside = max(math.abs(at[1]), math.abs(at[2])) < half - 2 * cell
      local thing = inside and land.is_free(at) and fields.choose(at, random)
      if thing then
        land.reserve(at, fields.spacing)
        local size = random(0.8, 1.25)
        objects[#objects + 1] = with(thing, {
          position = land.position(at, -0.05 - 0.4 * land.slope(at)), rotation = { 0, random(0, 360), 0 }, scale = size,
        })
      end
    end
    return objects
  end

  --- The finished ground; call it last. `seen_only` leaves out its collider, for ground that is only seen from afar.
  function land.terrain(look, seen_only)
    return object "Ground" {
      position = { -half, 0, -half }, layer = "Ground", static = true,
      Terrain { heights = heights, cellSize = cell, look = with(look, { paths = paths, tints = tints }) },
      not seen_only and TerrainCollider {} or nil,
    }
  end

  return land
end

return landscape
