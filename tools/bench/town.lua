-- A walk through the market town of Aldmere in the highlands: in along the road from the west, across the market to
-- the road north-east and back, twice. The first walk makes the sounds, paths and pools that a steady frame has.
-- The town's south edge lies on the seam between two tiles, z = 1000, and the walk keeps north of it: a hero who crosses
-- a seam has tiles built, which is no steady frame.
local TOWN = { 260, 1020 }
-- The stops, in metres east and north of the town's middle.
local WALK = { { -36, 11 }, { -12, -6 }, { 4, -6 }, { 8, 8 }, { 22, 32 }, { 8, 8 }, { -12, -6 }, { -36, 11 } }

new_game()
load_scene "Level_Highlands"
wait_until(function() return hero() and hero().controllable end, 30, "the hero in the highlands")
keep_alive(true)
stride_to(TOWN[1] + WALK[1][1], TOWN[2] + WALK[1][2])
wait(2)

-- Walks to a true place. The origin shifts as the hero crosses the tile's edge, which leaves a walk that was begun
-- before it heading for the wrong place, so that one is begun again.
local function walk_truly(x, z)
  for _ = 1, 3 do
    local before = world_offset() or { x = 0, z = 0 }
    local walked, fault = pcall(walk_to, x + before.x, z + before.z, 2.5)
    if walked then return end
    local after = world_offset() or { x = 0, z = 0 }
    if after.x == before.x and after.z == before.z then error(fault, 0) end
  end
end

local function stroll()
  for _, stop in ipairs(WALK) do
    walk_truly(TOWN[1] + stop[1], TOWN[2] + stop[2])
    for _, beast in ipairs(creatures()) do destroy(beast.id) end
  end
end

stroll()
frame_stats()
stroll()
local walk = frame_stats()
report("simulation per frame, hero walking through Aldmere: mean", walk.sim_ms_mean, 0.5, "ms")
report("the same: 99th percentile", walk.sim_ms_p99, nil, "ms")
report("the same: allocations per frame", walk.allocations_per_frame, 0)
report("the same: memory, the rasteriser's aside", walk.rss_mb, 200, "MB")
