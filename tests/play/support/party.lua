-- What the scripts about the hero's companions share.
local village = require "support/village"
local party = {}

local KEYS = { "health", "maxHealth", "player", "opponent", "opponentAttackSlot", "isActiveTarget", "distanceToPlayer", "isInCombat" }

--- The agent of that name, with what it remembers about its party and its fight.
function party.get(name)
  for _, agent in ipairs(agents(table.unpack(KEYS))) do
    if agent.name == name then return agent end
  end
  error("there is nobody called " .. name, 2)
end

--- How many of the scene's characters go by that name.
function party.count(name)
  local count = 0
  for _, each in ipairs(objects "ActorName") do count = count + (each.name == name and 1 or 0) end
  return count
end

function party.follows(name) return party.get(name).player ~= nil end

--- Walks up to the companion until it offers to talk, and talks. It must stand still meanwhile.
function party.talk(name)
  wait_until(function()
    local companion = party.get(name)
    face(companion.x, companion.z)
    move(0, distance_between(hero(), companion) > 1.1 and 1 or 0)
    return shows "Talk"
  end, 15, "the prompt to talk to " .. name)
  move()
  use "Interact"
  wait_until(function() return conversation().talking end, 2, "the conversation with " .. name)
end

--- From the middle of the village, and answered by key or by a click.
function party.recruit(name, answer, by_key)
  village.approach(name, 1)
  wait_until(function() return shows "Talk" end, 2, "the prompt to talk to " .. name)
  use "Interact"
  wait_until(function() return conversation().talking end, 2, "the conversation with " .. name)
  village.answer(answer, by_key)
  village.finish()
  assert(party.follows(name), name .. " did not join")
end

--- The hero's own place on a side of him, seen from above: positive on his right.
function party.side(name)
  local companion, yaw = party.get(name), math.rad(hero().yaw)
  return (companion.x - hero().x) * math.cos(yaw) - (companion.z - hero().z) * math.sin(yaw)
end

return party
