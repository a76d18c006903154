-- The highlands' places are built up around their landmarks: each has what makes it itself, the hero walks in along
-- every road that reaches it without meeting a wall, a tent or a rock, and its spawner and travel point stand clear.
local world = require "support/world"

-- Each place, in true positions, with the next bend of every road that leaves it and what must stand within 50 m.
local PLACES = {
  { name = "Aldmere", at = { 260, 1020 }, roads = { { 210, 780 }, { -10, 1100 }, { 390, 1250 } }, has = { House = 3, Stall = 1, Well = 1, Lamp = 1 } },
  { name = "Bandit Fort", at = { -640, 1520 }, roads = { { -470, 1330 } }, has = { Palisade = 8, Tent = 3, Watchtower = 1, Campfire = 1 } },
  { name = "Hunting Grounds", at = { 470, 1480 }, roads = { { 390, 1250 }, { 300, 1700 }, { 560, 1740 } }, has = { House = 1, Hide = 2 } },
  { name = "Beast's Lair", at = { 160, 1880 }, roads = { { 300, 1700 } }, has = { Cave = 1, Boulder = 4 } },
  { name = "Dragon's Lair", at = { 620, 2000 }, roads = { { 560, 1740 } }, has = { ["Scorched Rock"] = 8, Landmark = 1 } },
}
local SPAWNER, TRAVEL_POINT = { 18, 12 }, { -12, -16 }
-- What may stand there: the anchors themselves (a spawner with its trigger) and the landmark in the middle.
local ANCHORED = { ["Travel Point"] = true, Spawner = true, spawn_trigger = true, despawn_trigger = true, combat_trigger = true,
  Landmark = true }

local offset, go = world.offset, world.go

--- Walks straight at a true place, and fails where something stops the hero on the way.
local function walk_straight(x, z, what)
  local goal = function() return { x = x + offset().x, z = z + offset().z } end
  local best, since = math.huge, now()
  while distance_between(hero(), goal()) > 2 do
    local left = distance_between(hero(), goal())
    if left < best - 0.2 then best, since = left, now() end
    if now() - since > 3 then
      move()
      error(("%s: stopped %.1f m short"):format(what, left))
    end
    face(goal().x, goal().z)
    move(0, 1)
    wait(0.1)
    world.clear_beasts()
  end
  move()
end

local function near(thing, place, radius)
  return distance_between(truly(thing), { x = place[1], z = place[2] }) < radius
end

world.into_highlands()
wait(1)

for _, place in ipairs(PLACES) do
  local x, z = place.at[1], place.at[2]
  go(x - 30, z - 40)
  wait(1)

  local count = {}
  for _, thing in ipairs(objects "MeshRenderer") do
    if near(thing, place.at, 50) then count[thing.name] = (count[thing.name] or 0) + 1 end
  end
  for name, least in pairs(place.has) do
    assert((count[name] or 0) >= least, ("%s has %d %s, not %d"):format(place.name, count[name] or 0, name, least))
  end

  -- Nothing solid is built where the place's spawner and travel point stand.
  for _, anchor in ipairs { SPAWNER, TRAVEL_POINT } do
    local spot = { x + anchor[1], z + anchor[2] }
    for _, thing in ipairs(objects "Collider") do
      assert(ANCHORED[thing.name] or not near(thing, spot, 3), ("%s: a %s stands on its anchor"):format(place.name, thing.name))
    end
  end

  for _, bend in ipairs(place.roads) do
    local dx, dz = bend[1] - x, bend[2] - z
    local length = math.sqrt(dx * dx + dz * dz)
    go(x + dx / length * 40, z + dz / length * 40)
    wait(0.5)
    walk_straight(x + dx / length * 6, z + dz / length * 6, ("the road from %.0f, %.0f into %s"):format(bend[1], bend[2], place.name))
  end
  local frame = draw_stats()
  assert(frame.draw_calls <= 150 and frame.triangles <= 80000, ("%s: %d draw calls and %d triangles"):format(place.name, frame.draw_calls, frame.triangles))
end
