-- Launch, the first load, a walk through the village, and what the heaviest views cost to draw.
local VILLAGE_STREET = { { -21, -80 }, { -20, -62 }, { -22, -50 }, { -20, -62 }, { -21, -80 } }
local VIEWPOINTS = { { -22, -98 }, { -20, -62 }, { 26, -44 }, { -40, -10 } }

draw_stats()
report("launch to the first screen, drawn", work_ms() / 1000, 1, "s")

local start = work_ms()
load_scene "Level_Rerod_Map"
wait_until(function() return hero() and hero().controllable end, 10, "the hero")
draw_stats()
report("loading the start scene for the first time, drawn", (work_ms() - start) / 1000, 2, "s")

local function stroll()
  for _, stop in ipairs(VILLAGE_STREET) do walk_to(stop[1], stop[2], 2.5) end
end

-- The first pass makes the sounds, paths and pools that a steady frame already has.
stroll()
frame_stats()
stroll()
local walk = frame_stats()
report("simulation per frame, hero walking through the village", walk.sim_ms_mean, 0.5, "ms")
report("the same: allocations per frame", walk.allocations_per_frame, 0)

local draw_calls, triangles = 0, 0
for _, place in ipairs(VIEWPOINTS) do
  teleport(place[1], place[2])
  for _ = 1, 8 do
    look(45)
    local frame = draw_stats()
    draw_calls, triangles = math.max(draw_calls, frame.draw_calls), math.max(triangles, frame.triangles)
  end
end
report("one drawn frame, the worst of 32 views: draw calls", draw_calls, 150)
report("the same: triangles", triangles, 80000)
