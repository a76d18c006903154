-- The dragon fight on the mountain in the highlands: the hero comes up the road to Cinderwing's lair, wakes it, and
-- fights it with his sword for as long as the measure takes, its bites, sweeps, fireballs and breath and all. Nothing
-- ends his fight, and whenever it has thrown him off he is put back before its jaws.
local LAIR = { 620, 2000 }
-- Where he comes from, up the road from the south.
local ROAD = { 600, 1950 }

local function dragon()
  for _, agent in ipairs(agents("opponent", "isSleeping", "health")) do
    if agent.name:find "Cinderwing" then return agent end
  end
end

new_game()
load_scene "Level_Highlands"
wait_until(function() return hero() and hero().controllable end, 30, "the hero in the highlands")
keep_alive(true)
stride_to(ROAD[1], ROAD[2])
wait_until(dragon, 10, "the dragon in its lair")
for _, beast in ipairs(creatures()) do destroy(beast.id) end

local function fight(seconds)
  local last = now() + seconds
  while now() < last do
    local d = dragon()
    if d then
      if distance_between(d, hero()) > 8 then
        local yaw = math.rad(d.yaw)
        teleport(d.x + 5 * math.sin(yaw), d.z + 5 * math.cos(yaw))
      end
      face(d.x, d.z)
    end
    press "Attack"
    wait(0.4)
  end
end

fight(2)
wait_until(function() return dragon().opponent end, 15, "the dragon to wake and fight")
fight(3)
frame_stats()
fight(20)
local battle = frame_stats()
assert((dragon().health or 0) > 0, "the dragon fell before the measure ended")
report("simulation per frame, the hero against the dragon: mean", battle.sim_ms_mean, 2, "ms")
report("the same: 99th percentile", battle.sim_ms_p99, 4, "ms")
report("the same: allocations per frame", battle.allocations_per_frame, nil)
report("the same: memory, the rasteriser's aside", battle.rss_mb, 200, "MB")
