-- A mixed battle of fifty on the valley's own ground, between the village and the road north: the hero and his two
-- companions against swordsmen, archers, riflemen, casters, wolves and bears.
local X, Z = -40, -10
local SQUARE = { x = -20, z = -62 }

-- Who comes, how many, and how far from the hero: the bows and spells stand off, the blades and teeth close in.
local BAND = {
  { "Bandit", 12, 5 }, { "Bandit_Brute", 3, 6 }, { "Bandit_Cutthroat", 3, 6 },
  { "Bandit_Archer", 6, 14 }, { "Bandit_Rifleman", 2, 16 }, { "Bandit_Caster", 3, 12 }, { "Bandit_Warlock", 2, 13 },
  { "Wolf_Leader", 1, 7 }, { "Wolf", 9, 7 }, { "Bear", 7, 5 },
}

local function talker(name)
  for _, each in ipairs(objects "ActorName") do
    if each.name == name then return each end
  end
  error("nobody in the village is called " .. name)
end

-- Steps up to the companion from the village square and asks it along.
local function recruit(name, answer)
  local companion = talker(name)
  local dx, dz = SQUARE.x - companion.x, SQUARE.z - companion.z
  local length = math.sqrt(dx * dx + dz * dz)
  teleport(SQUARE.x, SQUARE.z)
  wait(0.3)
  teleport(companion.x + dx / length, companion.z + dz / length)
  wait_until(function() return shows "Talk" end, 3, "the prompt to talk to " .. name)
  use "Interact"
  wait_until(function() return conversation().talking end, 2, "the talk with " .. name)
  for index, each in ipairs(conversation().answers) do
    if each:sub(1, #answer) == answer then tap_key(tostring(index)) end
  end
  wait_frames(3)
  while conversation().talking do
    click "Continue"
    wait_frames(3)
  end
  wait_until(function() return hero().controllable end, 2, "control back")
end

local function party()
  local found = {}
  for _, agent in ipairs(agents("player", "health")) do
    if agent.player ~= nil then found[#found + 1] = agent end
  end
  return found
end

local function enter()
  new_game()
  keep_alive(true)
  recruit("Edric", "Come with me")
  recruit("Brenna", "Come along")
  walk_to(X, Z)
end

-- Both companions up and at the hero's side, as a fresh fight finds them.
local function gather()
  wait_until(function()
    local ready = 0
    for _, companion in ipairs(party()) do
      ready = ready + ((companion.health or 0) > 0 and distance_between(companion, hero()) < 5 and 1 or 0)
    end
    return ready == 2
  end, 30, "both companions up at the hero's side")
end

local function ids()
  local seen = {}
  for _, agent in ipairs(agents()) do seen[agent.id] = true end
  return seen
end

local function fight()
  gather()
  local before, i = ids(), 0
  for _, kind in ipairs(BAND) do
    for _ = 1, kind[2] do
      i = i + 1
      local angle, distance = 2.4 * i, kind[3] + 0.7 * math.sqrt(i % 7)
      spawn("Characters/" .. kind[1], X + distance * math.sin(angle), Z + distance * math.cos(angle))
    end
  end
  wait(5)
  -- Every one of the band goes for somebody: the bears' minds are their own, and they have a target instead.
  local fighting = 0
  for _, agent in ipairs(agents "opponent") do fighting = fighting + ((agent.opponent and not before[agent.id]) and 1 or 0) end
  for _, creature in ipairs(creatures()) do fighting = fighting + (creature.target and 1 or 0) end
  assert(fighting >= 0.85 * i, ("only %d of %d fight"):format(fighting, i))

  frame_stats()
  wait(20)
  local measured, standing = frame_stats(), 0
  for _, agent in ipairs(agents("health", "player")) do
    local fights = not before[agent.id] or agent.player ~= nil
    standing = standing + ((fights and (agent.health or 0) > 0) and 1 or 0)
  end
  measured.standing = standing
  for _, agent in ipairs(agents()) do
    if not before[agent.id] then destroy(agent.id) end
  end
  return measured
end

enter()
-- As with the crowds, the neighbours on the machine only ever add to the cost, so each battle counts at its cheapest.
local best
for round = 1, 3 do
  local battle = fight()
  print(("round %d: %.3f ms mean, %.3f ms p99, %.0f allocations a frame, %d still standing"):format(round,
    battle.sim_ms_mean, battle.sim_ms_p99, battle.allocations_per_frame, battle.standing))
  if not best or battle.sim_ms_mean < best.sim_ms_mean then best = battle end
end
report("simulation per frame, a mixed battle of 50 with two companions: mean", best.sim_ms_mean, 2, "ms")
report("the same: 99th percentile", best.sim_ms_p99, 4, "ms")
report("the same: allocations per frame", best.allocations_per_frame, nil)
