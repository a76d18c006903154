-- In the glade below the wolves' den the deer graze until the pack comes after them, and they bolt; the hero coming
-- near sends them off as well. The same seed plays it all the same way.
-- run:
-- run: --fps 15

local function animals(test)
  local found = {}
  for _, agent in ipairs(agents("health", "predator", "isFleeing", "opponent")) do
    local game = agent.name:find "Deer" or agent.name:find "Stag" or agent.name:find "Hare"
    if game and agent.health > 0 and (not test or test(agent)) then found[#found + 1] = agent end
  end
  return found
end

local function wolves(test)
  local found = {}
  for _, agent in ipairs(agents("health", "opponent")) do
    if (agent.name:find "Wolf" or agent.name:find "Pack") and agent.health > 0 and test(agent) then found[#found + 1] = agent end
  end
  return found
end

local function is_wolf(name) return name and (name:find "Wolf" or name:find "Pack") end
local function is_game(name) return name and (name:find "Deer" or name:find "Stag" or name:find "Hare") end

new_game()
-- Among the trees south of the den, where both the pack and the herd come but neither sees the hero.
teleport(-104, 24)
wait_until(function() return #animals(function(deer) return deer.state:find "Graze" end) > 0 end, 10, "the deer to graze")
wait_until(function() return #wolves(function(wolf) return is_game(wolf.opponent) end) > 0 end, 40, "the pack to hunt")
wait_until(function() return #animals(function(deer) return deer.isFleeing and is_wolf(deer.predator) end) > 0 end, 5,
  "the game to run from the wolves")

-- Once the hunt is over, the hero walks up to the herd, which will not have him near either.
wait_until(function() return #wolves(function(wolf) return wolf.opponent end) == 0 end, 60, "the hunt to end")
local deer
wait_until(function()
  deer = animals(function(animal) return not animal.isFleeing and not animal.name:find "Hare" end)[1]
  return deer
end, 30, "a deer at rest")
wait_until(function()
  face(deer.x, deer.z)
  move(0, 1)
  for _, animal in ipairs(animals(function(animal) return animal.id == deer.id end)) do deer = animal end
  return deer.isFleeing and deer.predator and deer.predator:find "Player"
end, 30, "the deer to bolt from the hero")
move()

if STAGE == "again" then
  assert(recall "hash" == tostring(state_hash()), "the same seed gave another hunt")
else
  remember("hash", tostring(state_hash()))
  run_again "again"
end
