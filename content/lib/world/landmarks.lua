-- What marks each place of the highlands from afar, each in its own shape, so that a rider who sees one on the skyline
-- knows which place it is: the Ford's beacon, the Greywood's old grey tree, Aldmere's belfry, the bandits' keep, the
-- hunters' lookout with its antlers, the clawed crag over the beast's cave and the dragon's burnt spire.
--
--   landmarks.build("Town", seed)   -- the prop, named "Landmark", standing on its origin
--   landmarks.far("Town")           -- the same in a few faces, for the far tiles

local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"
local masonry, nature, houses = require "lib/scenery/masonry", require "lib/scenery/nature", require "lib/scenery/houses"
local slab = prop.slab

local landmarks = {}

local function beam(from, to, radius, color)
  return S.beam { from = from, to = to, radius = radius or 0.16, sides = 5, color = color or P.bark }
end

local function flame(y, radius, height)
  return S.group {
    S.cone { position = { 0, y, 0 }, radius = radius, height = height, sides = 6, color = P.fire, glow = 1, vary = 0.2 },
    S.cone { position = { 0, y + height * 0.15, 0 }, radius = radius * 0.6, height = height * 1.2, sides = 5, color = P.flame, glow = 1 },
  }
end

--- A banner hanging from `y`, facing +Z, in `color` with a pale badge.
local function banner(y, width, length, color)
  return S.group {
    position = { 0, y, 0 },
    beam({ -width / 2 - 0.3, 0, 0 }, { width / 2 + 0.3, 0, 0 }, 0.07),
    S.extrusion {
      outline = { { -width / 2, 0 }, { width / 2, 0 }, { width / 2, -length }, { 0, 0.9 - length }, { -width / 2, -length } },
      depth = 0.06, color = color,
    },
    S.extrusion {
      position = { 0, -length * 0.35, 0.02 }, depth = 0.08, color = P.bone,
      outline = { { -0.6, 0.5 }, { 0.6, 0.5 }, { 0.5, -0.3 }, { 0, -0.8 }, { -0.5, -0.3 } },
    },
  }
end

local BUILD, FAR = {}, {}

-- How tall each stands, so that it shows over the hills and the trees from the place before it on the road.
local HEIGHT = { Ford = 20, Forest = 28, Town = 30, Fort = 27, Hunting = 22, Beast = 26, Dragon = 34 }

--- A round stone tower by the water, with a gallery of timber and a fire in an iron basket on top.
function BUILD.Ford(random, height)
  local stone = P.mix(P.stone, P.moss, 0.12)
  local top = height - 3
  return {
    masonry.tower(random, 3.2, math.floor(top / 1.2) + 1, stone),
    slab({ 8, 0.4, 8 }, { 0, top, 0 }, P.bark),
    S.around(8, beam({ 3.7, top + 0.4, 0 }, { 3.7, top + 1.5, 0 }, 0.1)),
    S.around(4, slab({ 7.5, 0.14, 0.12 }, { 0, top + 1.4, 3.7 }, P.wood)),
    S.around(3, beam({ 0.9, top + 0.4, 0 }, { 0.6, top + 2.4, 0 }, 0.1, P.iron)),
    S.cylinder { position = { 0, top + 2.2, 0 }, radius = 0.5, top = 1.1, height = 0.7, sides = 7, color = P.iron },
    flame(top + 2.8, 0.9, 2.2),
  }
end
function FAR.Ford(height)
  return {
    S.cylinder { radius = 3.3, top = 3.1, height = height - 3, sides = 8, color = P.stone },
    S.cylinder { position = { 0, height - 3, 0 }, radius = 4, height = 1.4, sides = 8, color = P.bark },
    flame(height - 1.6, 1, 2.6),
  }
end

local function grey_tree(random, height, boughs)
  return nature.broadleaf(random, {
    name = "Landmark", bark = P.mix(P.bone, P.slate, 0.45), leaves = P.mix(P.leaf, P.slate, 0.35),
    height = height, girth = height * 0.07, spread = height * 0.3, boughs = boughs, roots = 6,
  })
end

--- The oldest tree of the wood, pale of bark and grey of leaf, that gave it its name.
function BUILD.Forest(random, height)
  return grey_tree(random, height, 6)
end

--- A square tower of dressed stone with a belfry of timber under a steep tiled roof, a clock on each side and a vane.
function BUILD.Town(random, height)
  local side, belfry = 5.2, height - 9
  local function faces()
    return S.around(4, S.group { position = { 0, 0, side / 2 }, masonry.face(random, side, belfry, { 1.3, 0.8 }, P.stone) })
  end
  local clock = S.around(4, S.group {
    position = { 0, belfry - 2.2, side / 2 + 0.12 },
    S.cylinder { rotation = { 90, 0, 0 }, radius = 1.15, height = 0.12, sides = 12, color = P.gold },
    S.cylinder { position = { 0, 0, 0.06 }, rotation = { 90, 0, 0 }, radius = 0.95, height = 0.08, sides = 12, color = P.parchment },
    slab({ 0.1, 0.7, 0.05 }, { 0, 0, 0.14 }, P.ink), slab({ 0.5, 0.1, 0.05 }, { 0.25, 0, 0.14 }, P.ink),
  })
  local open = S.around(4, S.group {
    position = { 0, belfry, side / 2 - 0.2 },
    S.each(3, function(i) return slab({ 0.35, 3, 0.35 }, { (i - 2) * 2.2, 0, 0 }, P.wood) end),
    slab({ side, 0.35, 0.4 }, { 0, 3, 0 }, P.wood),
    slab({ side, 1, 0.3 }, { 0, 0, 0 }, P.shade(P.wood, 0.85)),
  })
  return {
    slab({ side + 0.8, 0.9, side + 0.8 }, { 0, -0.4, 0 }, P.shade(P.stone, 0.85), { bevel = 0.1 }),
    slab({ side - 0.1, belfry, side - 0.1 }, { 0, 0, 0 }, P.shade(P.stone, 0.7)),
    faces(), clock, open,
    slab({ side - 0.6, 3, side - 0.6 }, { 0, belfry, 0 }, P.ink),
    S.cylinder { position = { 0, belfry + 1.4, 0 }, radius = 0.8, top = 0.5, height = 1.1, sides = 8, color = P.gold },
    slab({ side + 0.7, 0.4, side + 0.7 }, { 0, belfry + 3.2, 0 }, P.shade(P.stone, 0.9)),
    S.lathe { position = { 0, belfry + 3.6, 0 }, profile = { { 4.4, 0 }, { 0, height - belfry - 4.6 } }, sides = 4, rotation = { 0, 45, 0 }, colors = { P.tile, P.tile }, vary = 0.1 },
    beam({ 0, height - 1.2, 0 }, { 0, height + 0.8, 0 }, 0.06, P.iron),
    S.extrusion { position = { 0.3, height + 0.3, 0 }, outline = { { -0.5, 0 }, { 0.8, 0.2 }, { 0.8, -0.2 } }, depth = 0.05, color = P.gold },
  }
end
function FAR.Town(height)
  local belfry = height - 9
  return {
    slab({ 5.2, belfry + 3.4, 5.2 }, { 0, 0, 0 }, P.stone),
    S.lathe { position = { 0, belfry + 3.4, 0 }, profile = { { 4.4, 0 }, { 0, height - belfry - 4.4 } }, sides = 4, rotation = { 0, 45, 0 }, colors = { P.tile, P.tile } },
  }
end

--- A keep of dark rough stone, its battlements patched with timber, and the band's red banners down its walls.
function BUILD.Fort(random, height)
  local stone, side = P.mix(P.rock, P.slate, 0.35), 6
  local wall = height - 2.4
  return {
    slab({ side, wall, side }, { 0, -0.3, 0 }, P.shade(stone, 0.75)),
    S.around(4, S.group {
      position = { 0, -0.3, side / 2 },
      masonry.face(random, side, wall, { 1.5, 1.1 }, stone),
      slab({ 0.8, 1.3, 0.2 }, { 0, wall * 0.55, 0.08 }, P.ink),
    }),
    S.around(4, S.group { position = { 0, wall - 0.3, side / 2 - 0.8 }, masonry.rampart(random, side + 0.8, 1.4, 1.4, stone) }),
    S.group { position = { 0, 0, side / 2 + 0.15 }, banner(wall - 1.5, 1.8, 6, P.shade(P.red, 0.8)) },
    S.group { rotation = { 0, 180, 0 }, S.group { position = { 0, 0, side / 2 + 0.15 }, banner(wall - 1.5, 1.8, 6, P.shade(P.red, 0.8)) } },
    beam({ 0, wall, 0 }, { 0, height + 3, 0 }, 0.1),
    S.group { position = { 0, height + 2.9, 0.1 }, S.extrusion { outline = { { 0, 0 }, { 2.6, -0.5 }, { 0, -1.4 } }, depth = 0.05, color = P.red } },
  }
end
function FAR.Fort(height)
  return {
    slab({ 6, height - 1, 6 }, { 0, -0.3, 0 }, P.mix(P.rock, P.slate, 0.35)),
    S.beam { from = { 0, height - 1, 0 }, to = { 0, height + 3, 0 }, radius = 0.15, color = P.bark },
    S.group { position = { 0, height + 2.9, 0.1 }, S.extrusion { outline = { { 0, 0 }, { 2.6, -0.5 }, { 0, -1.4 } }, depth = 0.1, color = P.red } },
  }
end

--- A lookout of rough poles with a thatched hood, and a great pair of antlers nailed over its ladder.
function BUILD.Hunting(random, height)
  local deck = height - 4.5
  local function antler(side)
    return S.group {
      mirror = side,
      S.tube { path = { { 0.3, 0, 0 }, { 1.1, 0.6, 0.1 }, { 1.7, 1.5, 0.2 }, { 1.9, 2.4, 0.1 } }, radii = { 0.14, 0.11, 0.08, 0.03 }, sides = 4, color = P.bone },
      beam({ 1.2, 0.7, 0.1 }, { 1.1, 1.5, 0.4 }, 0.05, P.bone), beam({ 1.65, 1.4, 0.2 }, { 2.3, 1.9, 0.3 }, 0.05, P.bone),
    }
  end
  return {
    S.around(4, S.group {
      beam({ 2.6, -0.4, 2.6 }, { 1.6, deck + 3.4, 1.6 }, 0.22),
      beam({ 2.5, 1, 2.5 }, { -2.3, deck * 0.45, 2.3 }), beam({ -2.3, deck * 0.45, 2.3 }, { 1.9, deck * 0.85, 1.9 }),
      slab({ 3.6, 1, 0.12 }, { 0, deck + 0.2, 1.8 }, P.wood, { vary = 0.12 }),
    }),
    slab({ 4.2, 0.25, 4.2 }, { 0, deck, 0 }, P.wood),
    S.group { position = { 0, deck + 3.3, 0 }, houses.roof(4, 4, 1.6, P.straw, random) },
    S.each(math.floor(deck / 0.6), function(i) return beam({ -0.5, i * 0.6, 3 }, { 0.5, i * 0.6, 3 }, 0.05) end),
    beam({ -0.5, -0.2, 3.05 }, { -0.5, deck, 2.2 }, 0.07), beam({ 0.5, -0.2, 3.05 }, { 0.5, deck, 2.2 }, 0.07),
    S.group {
      position = { 0, deck + 1.6, 2.25 },
      S.blob { position = { 0, 0, 0.2 }, size = { 0.7, 0.8, 0.9 }, detail = 0, color = P.bone },
      antler(false), antler(true),
    },
  }
end
function FAR.Hunting(height)
  local deck = height - 4.5
  return {
    S.cylinder { radius = 2.6, top = 1.7, height = deck, sides = 4, rotation = { 0, 45, 0 }, color = P.bark },
    S.lathe { position = { 0, deck + 1.5, 0 }, profile = { { 3.4, 0 }, { 0, 3 } }, sides = 4, rotation = { 0, 45, 0 }, colors = { P.straw, P.straw } },
  }
end

--- A crag of split rock over the cave: three shards that lean together, scored with the beast's claws.
function BUILD.Beast(random, height)
  local rock = P.mix(P.rock, P.soil, 0.3)
  local function shard(tall, width, at, lean, yaw)
    return prop.slab({ width, tall, width * 0.8 }, at, P.shade(rock, random(0.85, 1.05)), {
      rotation = { lean[1], yaw or random(0, 90), lean[2] }, taper = { 0.3, 0.4 }, bevel = 0.5, rough = 0.35, seed = prop.seed(random), vary = 0.08,
    })
  end
  -- Raked into the face of the tallest shard, at the height of a bear on its hind legs.
  local claws = S.each(4, function(i)
    return S.box { position = { (i - 2.5) * 0.6, 4.2 + i * 0.15, 2.12 }, rotation = { -6, 0, 16 }, size = { 0.16, 2.6, 0.2 }, color = P.ink }
  end)
  return {
    shard(height, 6, { 0, -1.2, 0 }, { 0, 0 }, 0),
    shard(height * 0.68, 4.6, { 2.6, -1, 1.4 }, { 6, 10 }),
    shard(height * 0.5, 4, { -2.4, -1, 1.8 }, { -8, -6 }),
    nature.stone(random, { 9, 2.2, 8 }, { 0, -0.8, 0 }, P.mix(rock, P.moss, 0.35)),
    claws,
  }
end
function FAR.Beast(height)
  local rock = P.mix(P.rock, P.soil, 0.3)
  return {
    S.cylinder { position = { 0, -1, 0 }, radius = 4.6, top = 2.6, height = height * 0.7, sides = 6, color = rock },
    S.cone { position = { 0, height * 0.7 - 1, 0 }, radius = 2.6, height = height * 0.3, sides = 6, color = rock },
  }
end

-- How many courses stand on each of the spire's twelve sides, which fire and the years have broken.
local SPIRE_COURSES = { 1, 0.95, 0.8, 0.62, 0.7, 0.86, 1, 0.9, 0.74, 0.66, 0.8, 0.92 }

--- A spire of those who once held the mountain, blackened by the dragon's breath and broken at its top, where embers
--- still glow in the stones.
function BUILD.Dragon(random, height)
  local soot, count = P.mix(P.rock, P.ink, 0.55), math.floor(height / 1.2)
  local low = math.floor(count * 0.62)
  return {
    masonry.tower(random, 3.6, count, soot, function(side) return math.floor(count * SPIRE_COURSES[side]) end),
    S.each(6, function(i)
      local angle = i * 1.05
      return S.box {
        position = { math.sin(angle) * 2.6, low * 1.2 + random(-2, 2), math.cos(angle) * 2.6 }, rotation = { 0, i * 60, 0 },
        size = { 1.1, 0.5, 0.4 }, color = P.mix(P.fire, P.red, 0.4), glow = 0.9,
      }
    end),
    S.lathe { position = { 0, -0.6, 0 }, profile = { { 5.4, 0 }, { 4.2, 1.1 }, { 3.4, 1.3 } }, sides = 12, color = P.mix(soot, P.ink, 0.3) },
  }
end
function FAR.Dragon(height)
  local soot = P.mix(P.rock, P.ink, 0.55)
  return {
    S.cylinder { radius = 3.7, top = 3.4, height = height * 0.62, sides = 8, color = soot },
    S.cylinder { position = { 0, height * 0.62, 0 }, radius = 3.4, top = 2.4, height = height * 0.38, sides = 5, color = soot },
  }
end

--- The landmark of the place `name`, laid out from its seed.
function landmarks.build(name, seed)
  local random, height = rng(seed), HEIGHT[name]
  if name == "Forest" then return BUILD.Forest(random, height) end
  local radius = name == "Town" and 3.3 or name == "Fort" and 3.6 or name == "Hunting" and 2.8 or 3.6
  -- It looks the same from afar, where it is seen most.
  return prop.new("Landmark", { shapes = BUILD[name](random, height), prop.post(radius, height) })
end

--- The few faces that stand for the landmark on the far tiles.
function landmarks.far(name)
  local height = HEIGHT[name]
  if name == "Forest" then
    return { S.cone { radius = height * 0.09, height = height * 0.8, sides = 4, color = P.mix(P.bone, P.slate, 0.45) },
      S.blob { position = { 0, height * 0.7, 0 }, size = { height * 0.7, height * 0.5, height * 0.7 }, detail = 0, color = P.mix(P.leaf, P.slate, 0.35) } }
  end
  return FAR[name](height)
end

return landmarks
