-- Trees, bushes and rocks. Each entry picks one of its seeded variants: `nature.oak(random)`.

local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"

local nature = {}

-- A tree's faces are seen through where they come near the camera, which may therefore stand in a crown.
-- The lowest boughs begin above the camera that follows the hero, and their undersides rise towards the trunk,
-- so that walking through a wood never puts a flat sheet of needles across the view.
local BOUGHS_FROM = 4.3

local function pine(random)
  local height, girth = random(9.5, 13.5), random(2, 2.6)
  local color = P.mix(P.pine, P.leaf, random(0.1, 0.5))
  local function tiers(count, sides)
    return S.each(count, function(i)
      local up = (i - 1) / count
      local radius, tall = girth * (1 - up * 0.8), (height - BOUGHS_FROM) * (0.16 + 1 / count)
      return S.lathe {
        position = { 0, BOUGHS_FROM + (height - BOUGHS_FROM) * up * 0.88, 0 }, rotation = { random(-3, 3), random(0, 90), random(-3, 3) },
        profile = { { 0, tall * 0.3 }, { radius, 0 }, { 0, tall } }, sides = sides,
        color = P.shade(color, 0.9 + 0.3 * up), rough = 0.16, seed = prop.seed(random), vary = 0.06,
      }
    end)
  end
  return prop.new("Pine", {
    shapes = { S.group {
      fadesNear = true,
      S.cylinder { position = { 0, -0.4, 0 }, radius = 0.4, top = 0.2, height = BOUGHS_FROM + 1.6, sides = 5, color = P.bark },
      S.group { sway = 0.12, tiers(4, 7) },
    } },
    far = { S.cone { radius = 0.45, height = 6, sides = 3, color = P.bark }, tiers(3, 4) },
    prop.post(0.35, 4),
  })
end

--- A tree with a trunk that forks into a crown of leaf balls. `kind` has name, bark, leaves, height, girth and spread,
--- and for a landmark, which looks the same from afar, the number of `boughs` and perhaps of `roots`.
local function broadleaf(random, kind)
  local fork = { random(-0.3, 0.3), kind.height * 0.42, random(-0.3, 0.3) }
  local top = { fork[1] * 1.5, kind.height * 0.76, fork[3] * 1.5 }
  local function leaves(position, radius, detail, shade)
    return S.blob {
      position = position, size = { radius * 2, radius * 1.65, radius * 2 }, rotation = { random(-12, 12), random(0, 90), 0 },
      detail = detail, rough = radius * 0.1, seed = prop.seed(random), color = P.shade(kind.leaves, shade), vary = 0.06, glow = 0.2,
    }
  end
  local wood = {
    S.tube {
      path = { { 0, -0.4, 0 }, { 0, kind.girth * 1.2, 0 }, fork, top }, sides = 5, color = kind.bark, vary = 0.1,
      radii = { kind.girth * 1.7, kind.girth, kind.girth * 0.8, kind.girth * 0.4 },
    },
  }
  -- An old tree's roots swell out of the ground around its foot.
  for i = 1, kind.roots or 0 do
    local angle = i * 6.3 / kind.roots + random(-0.25, 0.25)
    local foot = { math.sin(angle) * kind.girth * 3.2, -0.3, math.cos(angle) * kind.girth * 3.2 }
    wood[#wood + 1] = S.tube {
      path = { foot, { foot[1] * 0.45, kind.girth * 0.9, foot[3] * 0.45 }, { 0, kind.girth * 2.6, 0 } },
      radii = { kind.girth * 0.25, kind.girth * 0.5, kind.girth * 0.3 }, sides = 4, color = P.shade(kind.bark, 0.9),
    }
  end
  local crown, turn = { leaves(top, kind.spread * 0.85, 1, 1.08) }, random(0, 6.3)
  local boughs = kind.boughs or 3
  for i = 1, boughs do
    local angle, reach = turn + i * 6.3 / boughs + random(-0.3, 0.3), kind.spread * random(0.65, 0.7 + boughs * 0.05)
    local tip = { math.sin(angle) * reach, kind.height * random(0.54, 0.68), math.cos(angle) * reach }
    wood[i + 1] = S.tube { path = { fork, tip }, radii = { kind.girth * 0.55, 0 }, sides = 4, color = kind.bark }
    crown[i + 1] = leaves(tip, kind.spread * random(0.5, 0.68), boughs > 3 and 1 or 0, random(0.88, 1))
  end
  return prop.new(kind.name, {
    shapes = { S.group { fadesNear = true, S.group(wood), S.group { sway = 0.14, S.group(crown) } } },
    far = not kind.boughs and {
      S.cone { radius = kind.girth * 1.5, height = kind.height, sides = 3, color = kind.bark },
      leaves(top, kind.spread * 0.95, 0, 1.08), leaves({ 0, kind.height * 0.6, 0 }, kind.spread * 1.15, 0, 0.96),
    },
    prop.post(kind.girth, kind.height * 0.5),
  })
end
nature.broadleaf = broadleaf

nature.pine = prop.variants(1, 7, pine)

nature.oak = prop.variants(2, 7, function(random)
  return broadleaf(random, {
    name = "Oak", bark = P.bark, leaves = P.mix(P.leaf, P.meadow, random(0, 0.4)),
    height = random(7, 9), girth = 0.4, spread = random(2.6, 3.2),
  })
end)

nature.birch = prop.variants(3, 5, function(random)
  return broadleaf(random, {
    name = "Birch", bark = P.bone, leaves = P.mix(P.autumn, P.gold, random(0, 0.9)),
    height = random(6.5, 8), girth = 0.2, spread = random(1.7, 2.1),
  })
end)

nature.bush = prop.variants(4, 5, function(random)
  local color = P.mix(P.leaf, P.pine, random(0, 0.5))
  return prop.new("Bush", { small = true, shapes = {
    S.each(3, function(i)
      local radius = 0.95 - i * 0.15
      return S.blob {
        position = { math.sin(i * 2.4) * 0.3 * i, radius * 0.45, math.cos(i * 2.4) * 0.3 * i }, radius = radius, detail = 0,
        rough = 0.1, seed = prop.seed(random), color = P.shade(color, 0.9 + i * 0.08), sway = 0.05,
      }
    end),
  } })
end)

--- One weathered stone of that size, sunk a little into the ground at `at`.
function nature.stone(random, size, at, color)
  return S.blob {
    position = { at[1], at[2] + size[2] * 0.22, at[3] }, size = size, rotation = { random(-14, 14), random(0, 360), random(-14, 14) },
    detail = 0, rough = math.min(size[1], size[2]) * 0.11, seed = prop.seed(random), color = color or P.rock, vary = 0.07,
  }
end

local function rocks(name, scale)
  return function(random)
    local width = scale * random(0.9, 1.3)
    local big = nature.stone(random, { width, scale * random(0.8, 1.15), scale }, { 0, 0, 0 })
    return prop.new(name, {
      shapes = {
        big,
        nature.stone(random, { scale * 0.55, scale * 0.45, scale * 0.5 }, { width * 0.45, 0, scale * 0.2 }, P.mix(P.rock, P.moss, 0.3)),
        nature.stone(random, { scale * 0.3, scale * 0.22, scale * 0.28 }, { -width * 0.3, 0, scale * 0.45 }),
      },
      far = { big },
      prop.post(scale * 0.45, scale * 0.65),
    })
  end
end

nature.rock = prop.variants(5, 6, rocks("Rock", 1.9))
nature.boulder = prop.variants(6, 6, rocks("Boulder", 6))

--- A tall weathered stone of a ring, leaning a little, with lichen at its foot and a rune that still glows.
nature.standing_stone = prop.variants(11, 5, function(random)
  local height, width, depth = random(3.4, 4.7), random(1.2, 1.65), random(0.75, 1)
  local color = P.mix(P.rock, P.slate, random(0.15, 0.45))
  return prop.new("Standing Stone", {
    shapes = {
      S.group {
        rotation = { random(-5, 5), 0, random(-6, 6) },
        prop.slab({ width, height, depth }, { 0, -0.45, 0 }, color,
          { taper = { random(0.55, 0.8), random(0.6, 0.8) }, bevel = 0.22, rough = 0.09, seed = prop.seed(random), vary = 0.08 }),
        S.blob {
          position = { 0, 0.3, 0 }, size = { width * 1.06, 1.1, depth * 1.12 }, detail = 1,
          rough = 0.05, seed = prop.seed(random), color = P.mix(P.moss, color, 0.45), vary = 0.1,
        },
        S.box { position = { 0, height * 0.55, 0 }, rotation = { 0, 0, 45 }, size = { 0.28, 0.28, depth - 0.02 }, color = P.ice, glow = 0.9 },
      },
      nature.stone(random, { width * 1.3, 0.45, depth * 1.6 }, { 0, -0.12, 0 }, P.mix(P.moss, P.rock, 0.55)),
      nature.stone(random, { 0.5, 0.3, 0.45 }, { width * 0.7, 0, depth * 0.6 }, color),
    },
    prop.block { width * 0.9, height - 0.6, depth },
  })
end)

nature.deadwood = prop.variants(7, 4, function(random, variant)
  local heart = P.mix(P.wood, P.sand, 0.5)
  local function trunk(length)
    return S.lathe {
      profile = { { 0, 0 }, { 0.42, 0 }, { 0.34, length }, { 0, length } }, colors = { heart, P.bark, heart },
      sides = 6, rough = 0.04, seed = prop.seed(random), vary = 0.1,
    }
  end
  local toadstools = S.each(3, function(i)
    return S.lathe {
      position = { 0.5 + i * 0.12, 0, random(-0.4, 0.4) }, scale = { 1, random(0.7, 1.4), 1 }, sides = 5,
      profile = { { 0.035, 0 }, { 0.03, 0.18 }, { 0.13, 0.17 }, { 0, 0.28 } }, colors = { P.bone, P.bone, P.tile },
    }
  end)
  if variant % 2 == 0 then
    return prop.new("Stump", { small = true, shapes = { trunk(0.7), toadstools }, prop.post(0.4, 0.7) })
  end
  return prop.new("Log", {
    small = true, shapes = { S.group { position = { 0, 0.3, -1.7 }, rotation = { 90, 0, 0 }, trunk(3.4) }, toadstools },
    prop.block { 0.7, 0.65, 3.4 },
  })
end)

--- Single faces that lean outwards from a common root.
local function blades(random, count, height, width, color)
  return S.each(count, function(i)
    local tall = height * random(0.65, 1.1)
    return S.polygon {
      rotation = { 0, 360 * i / count + random(-30, 30), 0 }, color = color, vary = 0.14, sway = tall * 0.15,
      path = { { -width, -0.03, 0.06 }, { 0, tall, 0.06 + tall * random(0.2, 0.5) }, { width, -0.03, 0.06 } },
    }
  end)
end

nature.reeds = prop.variants(8, 3, function(random)
  return prop.new("Reeds", { small = true, shapes = {
    S.each(7, function(i)
      local height = random(1.2, 1.9)
      return S.group {
        position = { random(-0.7, 0.7), 0, random(-0.7, 0.7) }, rotation = { random(0, 12), random(0, 360), 0 }, sway = 0.12,
        S.cone { radius = 0.06, height = height, sides = 3, color = P.mix(P.moss, P.meadow, random()) },
        i % 2 == 0 and S.cylinder { position = { 0, height - 0.4, 0 }, radius = 0.05, height = 0.28, sides = 3, color = P.bark } or nil,
      }
    end),
  } })
end)

nature.lilies = prop.variants(9, 3, function(random)
  return prop.new("Lilies", { small = true, shapes = {
    S.each(5, function()
      return S.cone { position = { random(-1.4, 1.4), 0.07, random(-1.4, 1.4) }, radius = random(0.25, 0.45), height = 0.03, sides = 6, color = P.leaf }
    end),
    S.cylinder { position = { 0, 0.07, 0 }, radius = 0.05, top = 0.17, height = 0.14, sides = 5, color = P.rose },
  } })
end)

local function flower(random, color)
  return S.mesh {
    S.each(3, function()
      local height = random(0.25, 0.42)
      return S.group {
        position = { random(-0.3, 0.3), 0, random(-0.3, 0.3) }, rotation = { random(10, 35), random(0, 360), 0 }, sway = 0.05,
        S.polygon { path = { { -0.02, 0, 0 }, { 0, height, 0 }, { 0.02, 0, 0 } }, color = P.leaf },
        S.polygon {
          path = { { -0.06, height, 0 }, { 0, height + 0.04, 0.06 }, { 0.06, height, 0 }, { 0, height + 0.04, -0.06 } }, color = color,
        },
      }
    end),
  }
end

--- What grows on a meadow, as a Terrain's `cover`.
function nature.meadow_cover()
  local random = rng(10)
  local function tuft(height, brightness) return S.mesh { blades(random, 4, height, 0.055, P.shade(P.white, brightness)) } end
  local function pebble(radius, color)
    return S.mesh { S.cone { radius = radius, height = radius * 0.55, sides = 4, rough = radius * 0.2, seed = prop.seed(random), color = color, vary = 0.16 } }
  end
  return {
    { meshes = { pebble(0.09, P.stone), pebble(0.14, P.shade(P.path, 0.82)), pebble(0.1, P.sand) }, density = 0.7, patchiness = 0.3, onPaths = true },
    { meshes = { tuft(0.36, 0.9), tuft(0.42, 0.72), tuft(0.5, 0.86) }, density = 1.1, patchiness = 0.3, tinted = true },
    { meshes = { flower(random, P.white), flower(random, P.flame) }, density = 0.3, patchiness = 0.7 },
    { meshes = { flower(random, P.rose), flower(random, P.lightning) }, density = 0.3, patchiness = 0.78 },
  }
end

--- A snow-capped mountain for the horizon.
function nature.peak(random, height)
  local radius = height * random(0.85, 1.15)
  local rock = P.mix(P.rock, P.slate, 0.85)
  return object "Peak" {
    static = true,
    MeshRenderer { castShadows = false, mesh = S.mesh {
      S.lathe {
        profile = { { radius, -20 }, { radius * 0.6, height * 0.4 }, { radius * 0.3, height * 0.7 }, { radius * 0.16, height * 0.86 }, { 0, height } },
        colors = { rock, rock, P.shade(P.snow, 0.92) }, sides = 9, rough = height * 0.075, seed = prop.seed(random),
      },
    } },
  }
end

return nature
