-- Crowds on the valley's own ground, between the village and the road north.
local X, Z = -40, -10

local function enter()
  load_scene "Level_Rerod_Map"
  wait_until(function() return hero() and hero().controllable end, 10, "the hero")
  keep_alive(true)
  teleport(X, Z)
end

-- A bandit sees the hero from 14 m or so, so a larger crowd stands closer for all of it to fight.
local function fight(count, spacing)
  enter()
  for i = 1, count do
    local angle, distance = 2.4 * i, 5 + (spacing or 0.7) * math.sqrt(i)
    spawn("Characters/Bandit", X + distance * math.sin(angle), Z + distance * math.cos(angle))
  end
  wait(5)
  local fighting = 0
  for _, agent in ipairs(agents "opponent") do fighting = fighting + (agent.opponent and 1 or 0) end
  assert(fighting >= 0.9 * count, ("only %d of %d bandits fight"):format(fighting, count))

  frame_stats()
  wait(20)
  return frame_stats()
end

enter()
report("moving 50 movers", time_movers(50), 0.8, "ms")

-- The machine's neighbours can double a crowd's cost from one run to the next, and they only ever add to it, so the
-- crowds take turns and each counts at its cheapest.
local function cheapest(a, b) return (not a or b.sim_ms_mean < a.sim_ms_mean) and b or a end
local fifty, two_hundred, eight_hundred
for round = 1, 5 do
  local small, large, huge = fight(50), fight(200), fight(800, 0.3)
  print(("round %d: 50 bandits %.3f ms, 200 bandits %.3f ms, %.2f times, 800 bandits %.3f ms"):format(round,
    small.sim_ms_mean, large.sim_ms_mean, large.sim_ms_mean / small.sim_ms_mean, huge.sim_ms_mean))
  fifty, two_hundred, eight_hundred = cheapest(fifty, small), cheapest(two_hundred, large), cheapest(eight_hundred, huge)
end
report("simulation per frame, 50 bandits fighting the hero: mean", fifty.sim_ms_mean, 2, "ms")
report("the same: 99th percentile", fifty.sim_ms_p99, 4, "ms")
report("the same with 200: mean", two_hundred.sim_ms_mean, 4.5 * fifty.sim_ms_mean, "ms")
report("the same with 800: mean", eight_hundred.sim_ms_mean, 4, "ms")
