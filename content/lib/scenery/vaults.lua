-- Underground rooms from a plan: one string for each row, north first, with "." for a cell of floor.

local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"
local masonry = require "lib/scenery/masonry"
local slab = prop.slab

local vaults = {}

local CELL, HEIGHT = 4, 6
local HALF = CELL / 2
local STONE = P.mix(P.stone, P.rock, 0.5)

vaults.CELL, vaults.HEIGHT = CELL, HEIGHT

local floor_cell = prop.variants(50, 5, function(random)
  local function flagstone(x, z, size, lift, color)
    local function corner(dx, dz) return { x + dx * size / 2 + random(-lift, lift), lift * random(0.6, 1) - 0.03, z + dz * size / 2 + random(-lift, lift) } end
    return S.polygon { path = { corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1) }, color = color, vary = 0 }
  end
  return prop.new("Floor", { shapes = {
    flagstone(0, 0, CELL, 0, P.shade(STONE, 0.5)),
    S.each(16, function(i)
      local color = P.shade(P.mix(STONE, random() < 0.1 and P.moss or P.slate, random(0, 0.35)), random(0.82, 1))
      return flagstone((i - 1) % 4 - 1.5, math.floor((i - 1) / 4) - 1.5, 0.94, 0.03, color)
    end),
  } })
end)

-- It casts no shadow, so that the faint light from above reaches the floor.
local ceiling = object "Ceiling" {
  static = true,
  MeshRenderer { castShadows = false, mesh = S.mesh {
    S.polygon {
      path = { { -HALF, HEIGHT, -HALF }, { HALF, HEIGHT, -HALF }, { HALF, HEIGHT, HALF }, { -HALF, HEIGHT, HALF } }, color = P.shade(STONE, 0.7),
    },
    S.around(2, slab({ CELL, 0.4, 0.22 }, { 0, HEIGHT - 0.41, HALF - 0.11 }, P.bark)),
  } },
}

-- On the plane z = 0, facing +Z, with half a pilaster at each end.
local wall = prop.variants(51, 5, function(random)
  return prop.new("Wall", {
    shapes = {
      masonry.face(random, CELL, HEIGHT, { 1.3, 0.75 }, STONE),
      slab({ CELL, 0.45, 0.3 }, { 0, -0.03, 0 }, P.shade(STONE, 0.8)),
      S.lathe {
        position = { HALF, 0, 0 }, sides = 4, mirror = true, vary = 0, color = P.shade(STONE, 0.95),
        profile = { { 0.46, -0.03 }, { 0.46, 0.6 }, { 0.34, 0.7 }, { 0.34, 2.8 }, { 0.34, 4.8 }, { 0.75, HEIGHT } },
      },
    },
    prop.block({ CELL + 0.5, HEIGHT + 3, 1 }, { 0, 0, -0.25 }),
  })
end)

--- What fills a corridor around a doorway of `width` by `height`, in the plane z = 0.
function vaults.partition(width, height)
  local random, side = rng(52), (CELL - width) / 2
  local function faces(yaw)
    return S.group { rotation = { 0, yaw, 0 }, S.group { position = { 0, height, 0.25 }, masonry.face(random, CELL, HEIGHT - height, { 1.3, 0.75 }, STONE) } }
  end
  return prop.new("Partition", {
    shapes = { faces(0), faces(180), slab({ side, height, 0.5 }, { HALF - side / 2, 0, 0 }, STONE, { mirror = true }) },
    prop.block({ side, height, 0.5 }, { HALF - side / 2, 0, 0 }), prop.block({ side, height, 0.5 }, { side / 2 - HALF, 0, 0 }),
    -- Over the doorway the camera alone is stopped, or looking down from beside it, it would rise into the masonry.
    object "Lintel" { static = true, layer = "Ceiling", prop.block({ CELL, HEIGHT - height, 0.5 }, { 0, height, 0 }) },
  })
end

local SIDES = { north = { 0, -1, 180 }, east = { 1, 0, 270 }, south = { 0, 1, 0 }, west = { -1, 0, 90 } }

--- The position of a cell's middle; fractions lie between cells.
function vaults.at(column, row, height)
  return { column * CELL, height or 0, -row * CELL }
end

--- A template standing in a cell.
function vaults.place(path, column, row, yaw)
  return instance(path) { position = vaults.at(column, row), rotation = { 0, yaw or 0, 0 } }
end

--- A template on a cell's "north", "east", "south" or "west" wall, facing the room.
function vaults.hang(path, column, row, side)
  local east, south, yaw = table.unpack(SIDES[side])
  return vaults.place(path, column + east / 2, row + south / 2, yaw)
end

function vaults.build(plan)
  local random, objects, columns = rng(53), {}, 0
  local function is_floor(column, row) return column > 0 and plan[row] and plan[row]:sub(column, column) == "." end
  local function add(thing, column, row, yaw)
    objects[#objects + 1] = with(thing, { position = vaults.at(column, row), rotation = { 0, yaw, 0 } })
  end
  for row, line in ipairs(plan) do
    columns = math.max(columns, #line)
    for column = 1, #line do
      if is_floor(column, row) then
        add(floor_cell(random), column, row, math.floor(random(0, 4)) * 90)
        add(ceiling, column, row, 0)
        for _, side in sorted_pairs(SIDES) do
          if not is_floor(column + side[1], row + side[2]) then add(wall(random), column + side[1] / 2, row + side[2] / 2, side[3]) end
        end
      end
    end
  end
  return object "Vaults" {
    object "Bedrock" {
      static = true, layer = "Ground", position = vaults.at((columns + 1) / 2, (#plan + 1) / 2),
      prop.block({ columns * CELL, 2, #plan * CELL }, { 0, -2, 0 }),
    },
    -- Level with the beams' undersides, so that a camera looking steeply down stays under the ceiling. Only the camera
    -- meets it: nobody walks on top of it.
    object "Vault" {
      static = true, layer = "Ceiling", position = vaults.at((columns + 1) / 2, (#plan + 1) / 2),
      prop.block({ columns * CELL, 1, #plan * CELL }, { 0, HEIGHT - 0.41, 0 }),
    },
    objects,
  }
end

return vaults
