-- Everything that lies on dry land in the valley can be walked to, and no view on the way costs too much to draw.
local MAX_DRAW_CALLS, MAX_TRIANGLES = 150, 80000

local function look_around()
  for _ = 1, 6 do
    look(60)
    local frame, here = draw_stats(), hero()
    local report = ("%d draw calls and %d triangles at %.0f, %.0f, looking %.0f"):format(frame.draw_calls, frame.triangles, here.x, here.z, view().yaw)
    assert(frame.draw_calls <= MAX_DRAW_CALLS and frame.triangles <= MAX_TRIANGLES, report)
    if os.getenv "VERBOSE" then print(report) end
  end
end

local function is_in_the_lake(place) return distance_between(place, { x = 52, z = -30 }) < 35 end
-- The way on to the highlands lies behind the High Pass gate, which opens only to its key.
local function is_beyond_the_gate(place) return place.z > 140 and place.x < -30 end

load_scene "Level_Rerod_Map"
wait_until(function() return hero() and hero().controllable end, 10, "the hero")
keep_alive(true)
look_around()

-- In the thick of the wolves and of the bandits, at the ends of the longest views.
for _, place in ipairs { { -105, 65 }, { 38, 90 } } do
  teleport(place[1], place[2])
  wait(3)
  look_around()
end
teleport(-22, -98)

-- From here on they would only stand in the way, and so would those who hail the hero as he passes.
for _, enemy in ipairs(agents()) do destroy(enemy.id) end
for _, talker in ipairs(objects "ConversationBridge") do destroy_object(talker.name) end

local left = {}
for _, class in ipairs { "Chest", "PickupLoot", "PickupPlant", "Checkpoint", "Portal", "WorldMapGate" } do
  for _, place in ipairs(objects(class)) do
    if not is_in_the_lake(place) and not is_beyond_the_gate(place) then left[#left + 1] = place end
  end
end
assert(#left > 15, "the valley is not empty")

while #left > 0 do
  local here = hero()
  table.sort(left, function(a, b) return distance_between(a, here) > distance_between(b, here) end)
  local place = table.remove(left)
  walk_to(place.x, place.z, 1.7)
  assert(math.abs(hero().y - place.y) < 1.2, place.name .. " lies on the ground")
  look_around()
end
