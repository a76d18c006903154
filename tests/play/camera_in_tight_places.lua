-- Along the camp's palisade and through every corridor of the barrow, however the player turns the camera, the lens
-- stays out of walls, nothing stands between it and the hero, and in the barrow it keeps far enough from his head to
-- show him: beyond the 0.7 m within which his figure is switched off, even facing a corridor's wall under its low
-- ceiling, where the camera swings round along the corridor.
-- run: --fps 60
-- run: --fps 60 --touch
local near_enough = 0
-- The camera's fadeDistance: at this distance from its pivot, or nearer, the hero's figure is switched off.
local HIDDEN_WITHIN = 0.7

local function look_around(where)
  for _, pitch in ipairs { 0, 12, 20 } do
    look(0, pitch)
    for _ = 1, 12 do
      look(30)
      local lens = view()
      assert(lens.clear, ("the lens is in the scenery or behind it %s, facing %.0f"):format(where, lens.yaw))
      if near_enough > 0 then
        wait(0.25)
        lens = view()
        assert(lens.head_distance >= near_enough and lens.distance > HIDDEN_WITHIN,
          ("the lens ends %.2f m from the hero's head and %.2f m from its pivot %s, facing %.0f"):format(
            lens.head_distance, lens.distance, where, lens.yaw))
      end
    end
  end
  look(0, -32)
end

-- Looks round at every corner of the way to each point, and every few metres between them.
local function walk_past(points, label)
  for _, point in ipairs(points) do
    local from, stops = hero(), {}
    for _, corner in ipairs(find_path(point[1], point[2]) or {}) do
      local steps = math.ceil(distance_between(from, corner) / 4)
      for step = 1, steps do
        stops[#stops + 1] = { from.x + (corner.x - from.x) * step / steps, from.z + (corner.z - from.z) * step / steps }
      end
      from = corner
    end
    stops[#stops + 1] = point
    for _, stop in ipairs(stops) do
      walk_to(stop[1], stop[2])
      look_around(("%s at %.1f, %.1f"):format(label, hero().x, hero().z))
    end
  end
end

load_scene "Level_Rerod_Map"
wait_until(function() return hero() and hero().controllable end, 10, "the hero in the valley")
keep_alive(true)
for _, agent in ipairs(agents()) do destroy(agent.id) end

-- Inside the camp's ring and outside it, close to the stakes.
local CAMP, RING = { 36, 82 }, 17
for _, radius in ipairs { RING - 1.6, RING + 1.4 } do
  local points = {}
  for heading = 0, 330, 30 do
    if heading < 195 or heading > 215 then
      points[#points + 1] = { CAMP[1] + radius * math.sin(math.rad(heading)), CAMP[2] + radius * math.cos(math.rad(heading)) }
    end
  end
  teleport(points[1][1], points[1][2])
  walk_past(points, radius < RING and "inside the palisade" or "outside the palisade")
end

-- Between the east tent and the stakes, looking at the stakes, the lens has no room behind him: it rises over the tent
-- and shows him rather than ending in his head.
teleport(51, 82)
face(60, 82)
wait(1)
assert(view().distance > 1, ("the lens ends %.2f m from the hero by the east tent"):format(view().distance))

-- From the barrow's door through its corridors and rooms to the chief's chamber.
load_scene "Level_Barrow"
wait_until(function() return hero() and hero().controllable end, 10, "the barrow")
for _, agent in ipairs(agents()) do destroy(agent.id) end
near_enough = 0.75
-- The way in, the guard room, the hall, the corridor west to the store and back, the corridor east to the crypt, and the
-- hall's north end before the chief's door.
walk_past({ { 24, -58 }, { 36, -54 }, { 26, -34 }, { 4, -33.6 }, { 26, -34 }, { 56, -26 }, { 28, -27.5 } }, "in the barrow")
-- Behind the chief's door, which is locked until its key is found.
teleport(28, -14)
walk_past({ { 28, -10 }, { 25, -8 }, { 31, -8 } }, "in the chief's chamber")
