-- The hero against the Bandit Fort's band in the highlands: swordsmen, archers, a rifleman and casters, who come as he
-- walks up to the fort. He stands his ground and strikes at the nearest, and nothing ends his fight.
local FORT = { -640, 1520 }
-- Where he comes from: the road in from the south-east, and the yard inside the gate.
local ROAD, YARD = { -590, 1465 }, { -634, 1512 }

local function nearest_foe()
  local best, nearest = math.huge, nil
  for _, agent in ipairs(agents("opponent", "health")) do
    if agent.opponent and (agent.health or 0) > 0 then
      local d = distance_between(agent, hero())
      if d < best then best, nearest = d, agent end
    end
  end
  return nearest
end

local function fighting()
  local count = 0
  for _, agent in ipairs(agents "opponent") do count = count + (agent.opponent and 1 or 0) end
  return count
end

new_game()
load_scene "Level_Highlands"
wait_until(function() return hero() and hero().controllable end, 30, "the hero in the highlands")
keep_alive(true)
stride_to(ROAD[1], ROAD[2])
wait(2)
for _, beast in ipairs(creatures()) do destroy(beast.id) end
local offset = world_offset() or { x = 0, z = 0 }
walk_to(YARD[1] + offset.x, YARD[2] + offset.z, 3)
wait_until(function() return fighting() >= 6 end, 15, "the fort's band to take the hero on")

local function fight(seconds)
  local last = now() + seconds
  while now() < last do
    local foe = nearest_foe()
    if foe then face(foe.x, foe.z) end
    press "Attack"
    wait(0.4)
  end
end

fight(3)
frame_stats()
fight(20)
local battle = frame_stats()
report("simulation per frame, the hero against the Bandit Fort's band: mean", battle.sim_ms_mean, 2, "ms")
report("the same: 99th percentile", battle.sim_ms_p99, 4, "ms")
report("the same: allocations per frame", battle.allocations_per_frame, nil)
report("the same: memory, the rasteriser's aside", battle.rss_mb, 200, "MB")
