-- What stands at the highlands' places around their landmarks: the market town's square, the bandits' fort, the
-- hunters' lodge and hides, the beast's boulders at its cave and the dragon's scorched ring. Each is laid out from the
-- place's own seed, so that no two are alike, and keeps clear of the roads that leave it and of the place's spawner and
-- travel point.
--
--   settlements.build("Town", land, spot, place, seed)   -- spot: the place in the tile, place: in the whole world

local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"
local landscape, houses, fences, nature = require "lib/scenery/landscape", require "lib/scenery/houses", require "lib/scenery/fences", require "lib/scenery/nature"
local world, masonry = require "lib/world/land", require "lib/scenery/masonry"
local toward = landscape.toward

local settlements = {}

-- The spawner stands 18 m east and 12 m north of the middle, the travel point 12 m west and 16 m south.
local ANCHORS = { landscape.heading({ 0, 0 }, { 18, 12 }), landscape.heading({ 0, 0 }, { -12, -16 }) }

local function apart(a, b)
  return math.abs((a - b + 180) % 360 - 180)
end

--- The headings that must stay open at a place: its roads, and where its spawner and travel point stand.
local function open_headings(place)
  local open = { ANCHORS[1], ANCHORS[2] }
  for _, road in ipairs(world.roads) do
    if road[1] == place then open[#open + 1] = landscape.heading(place, road[2]) end
    if road[#road] == place then open[#open + 1] = landscape.heading(place, road[#road - 1]) end
  end
  return open
end

--- Whether `heading` is at least `width` degrees away from every open heading.
local function clear_of(open, heading, width)
  for _, other in ipairs(open) do
    if apart(other, heading) < width then return false end
  end
  return true
end

--- Up to `count` headings evenly round the place, with some jitter; those within `width` degrees of an open one are left
-- out, so that a road or an anchor leaves a gap.
local function headings(random, open, count, width)
  local list, start = {}, random(0, 360)
  for i = 1, count do
    local heading = (start + (i - 1) * 360 / count + random(-4, 4)) % 360
    if clear_of(open, heading, width) then list[#list + 1] = heading end
  end
  return list
end

local function scorched_rock(random)
  local size = random(2.6, 4.4)
  local soot = P.mix(P.rock, P.ink, random(0.45, 0.7))
  return prop.new("Scorched Rock", {
    shapes = {
      nature.stone(random, { size * random(0.9, 1.3), size * random(0.7, 1.1), size }, { 0, 0, 0 }, soot),
      nature.stone(random, { size * 0.5, size * 0.35, size * 0.45 }, { size * 0.5, 0, size * 0.2 }, P.mix(soot, P.fire, 0.15)),
    },
    prop.post(size * 0.42, size * 0.7),
  })
end

--- A hunter's hide: a screen of poles and boughs on four legs, open towards the game.
local function hide(random)
  local height, leaves = random(2.2, 2.8), P.mix(P.leaf, P.moss, random(0.2, 0.6))
  return prop.new("Hide", {
    shapes = {
      S.group { mirror = true,
        S.beam { from = { 0.9, 0, 0.9 }, to = { 0.85, height + 0.9, 0.85 }, radius = 0.08, color = P.bark },
        S.beam { from = { 0.9, 0, -0.9 }, to = { 0.85, height + 0.9, -0.85 }, radius = 0.08, color = P.bark },
      },
      prop.slab({ 2, 0.15, 2 }, { 0, height, 0 }, P.wood),
      prop.slab({ 2, 0.8, 0.1 }, { 0, height + 0.15, -0.95 }, leaves, { vary = 0.15 }),
      prop.slab({ 0.1, 0.8, 2 }, { -0.95, height + 0.15, 0 }, leaves, { vary = 0.15 }),
      prop.slab({ 0.1, 0.8, 2 }, { 0.95, height + 0.15, 0 }, leaves, { vary = 0.15 }),
      S.extrusion { position = { 0, height + 0.95, 0 }, outline = { { -1.3, 0 }, { 0, 0.8 }, { 1.3, 0 } }, depth = 2.4, color = P.straw },
    },
    prop.block { 2, height + 1.7, 2 },
  })
end

-- Two poles and a bar, with three pelts stretched on it to dry.
local PELT_FRAME = prop.new("Pelt Frame", {
  shapes = {
    S.group { mirror = true, S.beam { from = { 1.6, -0.3, 0 }, to = { 1.5, 2.3, 0 }, radius = 0.08, sides = 5, color = P.bark } },
    S.beam { from = { -1.75, 2.1, 0 }, to = { 1.75, 2.1, 0 }, radius = 0.06, sides = 5, color = P.bark },
    S.each(3, function(i)
      local hide = P.mix(P.leather, i == 2 and P.sand or P.soil, 0.25 + i * 0.08)
      return S.extrusion {
        position = { (i - 2) * 1, 2.05, 0 }, depth = 0.04, color = hide, vary = 0.1,
        outline = { { -0.4, 0 }, { 0.4, 0 }, { 0.45, -0.5 }, { 0.3, -1.3 }, { 0, -1.45 }, { -0.3, -1.3 }, { -0.45, -0.5 } },
      }
    end),
  },
  prop.block({ 3.4, 2.3, 0.3 }),
})

-- A ford's marker: a tall pole with a band of paint and a rope's end, seen above the water where the road goes in.
local FORD_POLE = prop.new("Ford Pole", {
  shapes = {
    S.cylinder { position = { 0, -0.6, 0 }, radius = 0.13, top = 0.1, height = 4.4, sides = 5, color = P.bark },
    S.cylinder { position = { 0, 2.6, 0 }, radius = 0.14, height = 0.5, sides = 5, color = P.red },
    S.cylinder { position = { 0, 3.3, 0 }, radius = 0.14, height = 0.3, sides = 5, color = P.bone },
    S.torus { position = { 0, 1.6, 0 }, radius = 0.16, thickness = 0.07, sides = 6, color = P.straw },
  },
  prop.post(0.14, 3.6),
})

local BUILD = {}

--- A square with a well and stalls, houses facing it, lamps and pennants between them, and more houses behind.
function BUILD.Town(land, spot, open, random, seed)
  local RADIUS, PAINT, ROOF = 22, { P.red, P.blue, P.green, P.teal }, { P.tile, P.straw, P.slate }
  land.paint({ spot }, 17, P.path)
  local well = headings(random, open, 6, 25)[1] or 0
  local things = { land.place("props/village/well", toward(spot, well, 9), random(0, 360), 2.5) }
  for i, heading in ipairs(headings(random, open, 7, 22)) do
    local width = random(6.5, 9.5)
    local place = toward(spot, heading, RADIUS + width * 0.2)
    land.level(place, width * 0.7, 4)
    things[#things + 1] = land.place(houses.new {
      seed = seed * 10 + i, width = width, depth = random(5, 6.5), storeys = random() < 0.4 and 2 or nil,
      roof = ROOF[math.floor(random(1, #ROOF + 0.99))], paint = PAINT[math.floor(random(1, #PAINT + 0.99))],
    }, place, heading + 180, width * 0.85)
  end
  for i, heading in ipairs(headings(random, open, 3, 18)) do
    local stall = i % 2 == 1 and "props/village/fruit_stall" or "props/village/cloth_stall"
    if apart(heading, well) > 25 then things[#things + 1] = land.place(stall, toward(spot, heading, 13), heading + 180, 2.5) end
  end
  for _, heading in ipairs(headings(random, open, 3, 12)) do
    things[#things + 1] = land.place("props/village/lamp", toward(spot, heading, 15.5), heading + 180)
  end
  -- Strings of pennants across the square, between the houses.
  local strings = 0
  for _, heading in ipairs(headings(random, open, 8, 12)) do
    if strings < 2 and clear_of(open, heading - 32, 12) and clear_of(open, heading + 32, 12) then
      strings = strings + 1
      things[#things + 1] = fences.bunting(land, toward(spot, heading - 32, 17.5), toward(spot, heading + 32, 17.5))
    end
  end
  -- Behind the square, the town goes on in a looser ring of houses with their gardens at their backs.
  for i, heading in ipairs(headings(random, open, 9, 17)) do
    local width = random(6, 8.5)
    local place = toward(spot, heading, RADIUS + 18 + random(0, 4))
    land.level(place, width * 0.7, 4)
    things[#things + 1] = land.place(houses.new {
      seed = seed * 10 + 20 + i, width = width, depth = random(5, 6), storeys = random() < 0.25 and 2 or nil,
      roof = ROOF[math.floor(random(1, #ROOF + 0.99))], paint = PAINT[math.floor(random(1, #PAINT + 0.99))],
    }, place, heading + 180, width * 0.85)
    if i % 2 == 0 then
      local garden = toward(place, heading, 8)
      things[#things + 1] = fences.crop_row(land, toward(garden, heading - 90, 3.5), toward(garden, heading + 90, 3.5),
        i % 4 == 0 and "cabbage" or "pumpkin")
    end
  end
  return things
end

--- A palisade ring with its gate towards the first road, tents inside, and a watchtower by the gate. The ring is wide
-- enough to hold the spawner and the travel point; any other road gets a gap of its own.
function BUILD.Fort(land, spot, open, random)
  local RADIUS = 25
  land.paint({ spot }, 30, P.mix(P.path, P.soil, 0.45))
  land.level(spot, RADIUS + 2, 6)
  local gaps = { table.unpack(open, 3) }
  local things, run = {}, {}
  local function close()
    if #run > 1 then things[#things + 1] = fences.palisade(land, run) end
    run = {}
  end
  for step = 0, 48 do
    local heading = (gaps[1] + 7.5 + step * 7.5) % 360
    if clear_of(gaps, heading, 7) then run[#run + 1] = toward(spot, heading, RADIUS) else close() end
  end
  close()
  local gate = gaps[1]
  things[#things + 1] = land.place("props/camp/watchtower", toward(spot, gate + 22, RADIUS - 4), gate + 200)
  for _, side in ipairs { -9, 9 } do
    things[#things + 1] = land.place("props/camp/torch", toward(spot, gate + side, RADIUS + 2), gate)
  end
  things[#things + 1] = land.place("props/camp/campfire", toward(spot, gate + 180, 7), 0)
  for i, heading in ipairs(headings(random, open, 4, 18)) do
    things[#things + 1] = land.place(i == 1 and "props/camp/red_tent" or "props/camp/tent", toward(spot, heading, 13), heading + 180)
  end
  things[#things + 1] = land.place("props/camp/weapon_rack", toward(spot, gate + 150, 11), gate + 330)
  things[#things + 1] = land.place("props/goods/crates", toward(spot, gate + 215, 14.5), gate + 35)
  return things
end

--- Where a road from the place first wades into the river within 80 m of it, and where it climbs out, in the tile's own
--- frame; nothing when no road does.
local function crossing(spot, offset)
  local from = { spot[1] + offset[1], spot[2] + offset[2] }
  for _, road in ipairs(world.roads) do
    for i, point in ipairs(road) do
      if landscape.distance(point, from) < 1 then
        local ahead, behind = {}, {}
        for k = i, #road do ahead[#ahead + 1] = road[k] end
        for k = i, 1, -1 do behind[#behind + 1] = road[k] end
        for _, way in ipairs { ahead, behind } do
          local wet
          for _, at in ipairs(#way > 1 and landscape.curve(way, 1) or {}) do
            if landscape.distance(at, from) > 80 and not wet then break end
            local deep = world.from_river(at[1], at[2]) < 21
            if deep and not wet then wet = at end
            if wet and not deep then return { wet[1] - offset[1], wet[2] - offset[2] }, { at[1] - offset[1], at[2] - offset[2] } end
          end
        end
      end
    end
  end
end

--- One of the two broken towers of the old gate at the foot of the pass, with its fallen blocks about it.
local gate_tower = prop.variants(12, 2, function(random)
  local standing = {}
  for side = 1, 12 do standing[side] = math.floor(random(3, 9) + 3 * math.cos(side * 0.52)) end
  return prop.new("Gate Tower", {
    shapes = {
      masonry.tower(random, 2.6, 10, P.mix(P.stone, P.moss, 0.15), function(side) return standing[side] end),
      S.each(5, function(i)
        local angle = random(0, 6.3)
        return prop.slab({ 1.3, 0.7, 0.8 }, { math.sin(angle) * random(3.4, 5), -0.25, math.cos(angle) * random(3.4, 5) },
          P.mix(P.stone, i % 2 == 0 and P.moss or P.rock, 0.25), { rotation = { random(-15, 15), random(0, 90), 0 }, bevel = 0.1, rough = 0.05, seed = i })
      end),
    },
    prop.post(2.6, 9),
  })
end)

--- Where the road leaves the pass, the two broken towers of an old gate stand either side of it, and boulders that have
--- come down from the walls lie along their feet.
function BUILD.Pass(land, spot, open, random)
  local road = open[3]
  local gate = toward(spot, road, 36)
  local things = {}
  for _, side in ipairs { -1, 1 } do
    things[#things + 1] = land.place(gate_tower(random), toward(gate, road + side * 90, 8.5), random(0, 360), 4)
  end
  for i = 1, 9 do
    local side = i % 2 * 2 - 1
    local at = { spot[1] + side * random(46, 56), spot[2] + (i - 1.5) * 22 + random(-6, 6) }
    if land.is_free(at) then things[#things + 1] = land.place(nature.boulder(random), at, random(0, 360), 5) end
  end
  return things
end

--- A thing that `land.place` gave, raised or lowered to stand at `y`.
local function afloat(thing, y)
  if thing then thing.position[2] = y end
  return thing
end

--- Osric's cottage above the bank, his boat drawn up below it, reeds along the water, and where the road wades across,
--- tall poles on either bank and a line of flat stones between them for those on foot.
function BUILD.Ford(land, spot, open, random, seed, offset)
  local things = {}
  local turns = headings(random, open, 6, 30)
  local home = toward(spot, turns[1] or 150, 24)
  land.level(home, 5, 3)
  things[#things + 1] = land.place(houses.new { seed = seed * 10, width = 6.5, depth = 5, roof = P.straw, paint = P.blue }, home, (turns[1] or 150) + 180, 6)
  things[#things + 1] = land.place("props/goods/woodpile", toward(home, (turns[1] or 150) + 90, 5), (turns[1] or 150) + 90)
  local wet, dry = crossing(spot, offset)
  if wet then
    local heading = landscape.heading(wet, dry)
    for _, bank in ipairs { wet, dry } do
      for _, side in ipairs { -1, 1 } do
        things[#things + 1] = land.place(FORD_POLE, toward(bank, heading + side * 90, 3.6), random(0, 360), 1)
      end
    end
    local length = landscape.distance(wet, dry)
    for i = 1, math.floor(length / 1.7) do
      local at = toward(toward(wet, heading, i * 1.7), heading + 90, 1.6 + random(-0.3, 0.3))
      local stone = object "Stepping Stone" {
        static = true,
        MeshRenderer { mesh = S.mesh { S.cylinder { radius = random(0.5, 0.65), top = 0.4, height = 1.58, sides = 6, rough = 0.06, seed = i, color = P.mix(P.stone, P.moss, random(0, 0.3)) } } },
      }
      things[#things + 1] = afloat(land.place(stone, at, random(0, 360)), world.WATER_LEVEL - 1.4)
    end
    -- The boat lies afloat at the water's edge, its bow on the sand.
    local shore = toward(toward(wet, heading + 90, 8), heading + 180, 2)
    things[#things + 1] = afloat(land.place("props/lakeside/boat", shore, heading + 160), math.max(land.height(shore), world.WATER_LEVEL - 0.1))
    for i = 1, 5 do
      local bank = i % 2 == 0 and dry or wet
      things[#things + 1] = land.place(nature.reeds(random), toward(bank, heading + (i % 2 * 2 - 1) * random(100, 150), random(8, 16)), random(0, 360))
    end
  end
  return things
end

--- The hunters' lodge by the landmark, with its woodpile, and hides out on the slopes around.
function BUILD.Hunting(land, spot, open, random, seed)
  local things, turns = {}, headings(random, open, 5, 20)
  local lodge = toward(spot, turns[1], 16)
  land.level(lodge, 7, 4)
  things[#things + 1] = land.place(houses.new { seed = seed * 10, width = 9, depth = 6, roof = P.straw, paint = P.green }, lodge, turns[1] + 180, 8)
  things[#things + 1] = land.place("props/goods/woodpile", toward(lodge, turns[1] + 90, 6), turns[1] + 90)
  things[#things + 1] = land.place("props/camp/weapon_rack", toward(lodge, turns[1] - 90, 5.5), turns[1] + 90)
  for i = 2, #turns do
    things[#things + 1] = land.place(hide(random), toward(spot, turns[i], random(30, 42)), turns[i], 3)
  end
  -- Before the lodge, pelts stretched to dry and the hunters' fire.
  local front = toward(lodge, turns[1] + 180, 6)
  things[#things + 1] = land.place(PELT_FRAME, toward(front, turns[1] + 90, 3.5), turns[1] + 90, 2)
  things[#things + 1] = land.place("props/camp/campfire", toward(front, turns[1] - 90, 3), 0, 2)
  return things
end

--- Boulders in a ring at the mouth of the beast's cave, with the bones of its meals before it.
function BUILD.Beast(land, spot, open, random, seed)
  local jambs = rng(seed * 31 + 5)
  land.paint({ spot }, 14, P.mix(P.soil, P.moss, 0.3))
  local things, mouth = {}, headings(random, open, 8, 40)[1] or 0
  -- The cave: a mound of rock with a dark mouth in its face, flanked by boulders.
  local cave = toward(spot, mouth, 24)
  things[#things + 1] = land.place(prop.new("Cave", {
    shapes = {
      nature.stone(random, { 16, 10, 12 }, { 0, -1.5, 0 }, P.mix(P.rock, P.moss, 0.15)),
      nature.stone(random, { 9, 6, 8 }, { 5, -1, -3 }, P.rock),
      S.blob { position = { 0, 1.4, 5.6 }, size = { 5.2, 4.2, 1.6 }, detail = 1, color = P.ink },
      -- Rough jambs and a lintel of rock frame the mouth, from a generator of their own that leaves the layout be.
      nature.stone(jambs, { 2.6, 4.8, 2.6 }, { -3.3, -0.6, 5.4 }, P.rock),
      nature.stone(jambs, { 2.4, 4.2, 2.6 }, { 3.3, -0.6, 5.3 }, P.mix(P.rock, P.moss, 0.2)),
      nature.stone(jambs, { 7.4, 2, 3 }, { 0, 3.2, 5.2 }, P.mix(P.rock, P.moss, 0.3)),
    },
    prop.block({ 14, 8, 10 }, { 0, -1, -0.5 }),
  }), cave, mouth + 180, 9)
  for _, side in ipairs { -1, 1 } do
    things[#things + 1] = land.place(nature.boulder(random), toward(cave, mouth + 180 + side * 42, 9.5), mouth + side * 60)
  end
  for _, heading in ipairs(headings(random, open, 7, 14)) do
    if apart(heading, mouth) > 35 then
      things[#things + 1] = land.place(nature.boulder(random), toward(spot, heading, random(13, 15)), heading)
    end
  end
  for _, heading in ipairs { 40, 170, 280 } do
    things[#things + 1] = land.place("props/camp/bones", toward(spot, mouth + heading, random(3, 7)), heading)
  end
  return things
end

--- A ring of scorched rocks on the mountain's shelf, and bones within.
function BUILD.Dragon(land, spot, open, random)
  land.paint({ spot }, 20, P.mix(P.rock, P.ink, 0.4))
  local things = {}
  for _, heading in ipairs(headings(random, open, 16, 10)) do
    things[#things + 1] = land.place(scorched_rock(random), toward(spot, heading, random(15, 18)), random(0, 360))
  end
  for _, heading in ipairs(headings(random, open, 4, 20)) do
    things[#things + 1] = land.place("props/camp/bones", toward(spot, heading, random(6, 11)), heading)
  end
  things[#things + 1] = require "lib/world/dragon_lair" (land, spot, random)
  return things
end

--- The tile's land as the builders see it. A place near a seam spills onto the next tile, which builds it too from the
-- same seed: each tile keeps only what stands on it, and levels from the ground's own height, so that both agree along
-- the seam.
local function on_tile(land, offset, half)
  local function world_height(at) return world.height(at[1] + offset[1], at[2] + offset[2]) end
  -- Half-open, as the tiles share out the landmarks, so that a thing on a seam stands on just one of them.
  local function on(at) return at[1] >= -half and at[1] < half and at[2] >= -half and at[2] < half end
  return setmetatable({
    height = function(at) return on(at) and land.height(at) or world_height(at) end,
    level = function(at, radius, blend, level) land.level(at, radius, blend, level or world_height(at)) end,
    place = function(thing, at, yaw, clearing)
      if clearing then land.reserve(at, clearing) end
      return on(at) and land.place(thing, at, yaw) or nil
    end,
  }, { __index = land })
end

--- What stands at the place `name`; nothing for a place that is only its landmark. `spot` is the place on the tile of
-- `half` metres either way of its middle, `place` the same in the whole world.
function settlements.build(name, land, spot, place, seed, half)
  local build = BUILD[name]
  if not build then return {} end
  local offset = { place[1] - spot[1], place[2] - spot[2] }
  return build(on_tile(land, offset, half), spot, open_headings(place), rng(seed * 7919 + 17), seed, offset)
end

return settlements
