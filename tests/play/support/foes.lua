-- What the scripts that pit the hero against bandits and wolves share.
local foes = {}

local KEYS = {
  "health", "opponent", "isInCombat", "isInCombatStance", "goToLastKnowPosition", "isFleeing",
  "opponentAttackSlot", "flankSlot", "iSquadLeader",
}

--- Stages a squad in the arena. `members` is a list of { template, x, z } and `memory` Lua source.
function foes.squad(name, x, z, yaw, members, memory)
  local rows = {}
  for i, member in ipairs(members) do
    rows[i] = ('{ "characters/%s", position = { %g, 0, %g } }'):format(member[1], member[2] or 0, member[3] or 0)
  end
  stage(('return require "lib/ai/squad" "%s" { position = { %g, 0, %g }, rotation = { 0, %g, 0 }, memory = { %s }, %s }')
    :format(name, x, z, yaw, memory or "", table.concat(rows, ", ")))
  wait_frames(3)
end

--- The agents that are alive, oldest first.
function foes.all()
  local living = {}
  for _, agent in ipairs(agents(table.unpack(KEYS))) do
    if (agent.health or 0) > 0 then living[#living + 1] = agent end
  end
  table.sort(living, function(a, b) return a.id < b.id end)
  return living
end

--- Dead or alive; nil once it is gone.
function foes.get(id)
  for _, agent in ipairs(agents(table.unpack(KEYS))) do
    if agent.id == id then return agent end
  end
end

function foes.count(test)
  local count = 0
  for _, foe in ipairs(foes.all()) do count = count + (test(foe) and 1 or 0) end
  return count
end

function foes.await_all(test, seconds, what)
  wait_until(function() return foes.count(test) == #foes.all() end, seconds, what)
end

function foes.await_state(id, state, seconds)
  wait_until(function() return foes.get(id).state:find(state) end, seconds, "the state " .. state)
end

function foes.await_blow(seconds)
  local health = hero().health
  wait_until(function()
    local before = health
    health = hero().health
    return health < before
  end, seconds, "a blow to land on the hero")
end

--- Goes at the foe with the sword until `done` holds.
function foes.attack(id, done, seconds, what)
  wait_until(function()
    local foe = foes.get(id)
    if foe then
      face(foe.x, foe.z)
      local near = distance_between(hero(), foe) < 2
      move(0, near and 0 or 1)
      if near then use "Attack" end
    end
    return done()
  end, seconds, what)
  move()
end

--- The loot bags that hold something.
function foes.full_bags()
  local count = 0
  for _, bag in ipairs(objects "LootBag") do count = count + (bag.empty and 0 or 1) end
  return count
end

function foes.clear()
  for _, foe in ipairs(foes.all()) do destroy(foe.id) end
  wait_until(function() return not hero().in_combat end, 7, "the hero to calm down")
end

return foes
