-- Enemies come as the hero nears them, one a frame, go when he leaves, and keep to their rule of coming back: the
-- bandits stay dead, through a visit to the barrow, a save and a second run of the game, and pay for it only once;
-- the wolves are back five minutes later.
local world = require "support/world"

local DEN, CART = { x = -102, z = 62 }, { x = -15, z = -9 }

-- The game that grazes below the den has spawners of its own.
local function is_enemy(agent)
  return not (agent.name:find "Deer" or agent.name:find "Stag" or agent.name:find "Hare")
end

local function living_near(place)
  local count = 0
  for _, agent in ipairs(agents("health")) do
    if is_enemy(agent) and agent.health > 0 and distance_between(agent, place) < 25 then count = count + 1 end
  end
  return count
end

local function present_near(place)
  local count = 0
  for _, agent in ipairs(agents()) do
    if is_enemy(agent) and distance_between(agent, place) < 25 then count = count + 1 end
  end
  return count
end

local function named(name)
  for _, agent in ipairs(agents("health")) do
    if agent.name == name then return agent end
  end
end

local function kill_all_near(place)
  for _, agent in ipairs(agents("health")) do
    if is_enemy(agent) and agent.health > 0 and distance_between(agent, place) < 25 then wound(agent.id, 100000) end
  end
  wait(0.5)
  assert(living_near(place) == 0, "they are all dead")
end

local function away() teleport(-60, -80) wait(0.5) end

local function peace()
  wait_until(function() return not hero().in_combat end, 15, "the fight to end")
end

local function to_scene(portal, side, arrival)
  world.approach(world.find("Portal", portal), 0, side * 1.3, "Use")
  use "Interact"
  wait_for_scene()
  wait_until(function() return scene() == arrival and hero().controllable end, 10, arrival)
end

local function play_the_valley()
  new_game()
  keep_alive(true)
  away()
  assert(living_near(DEN) == 0, "nobody waits at the den for a hero who is far away")

  -- The pack comes in, no more than one wolf a frame; the teleport takes two.
  teleport(-92, 48)
  local counts = { [0] = present_near(DEN) }
  assert(counts[0] <= 2, "two wolves came in one frame")
  for frame = 1, 12 do
    wait_frames(1)
    counts[frame] = present_near(DEN)
    assert(counts[frame] - counts[frame - 1] <= 1, "two wolves came in one frame")
  end
  assert(counts[12] == 4, "the pack is four, not " .. counts[12])

  away()
  assert(present_near(DEN) == 0, "the pack goes with the hero")
  teleport(-92, 48)
  wait(0.5)
  assert(living_near(DEN) == 4, "and the living come back with him")
  kill_all_near(DEN)
  away()
  teleport(-92, 48)
  wait(1)
  assert(living_near(DEN) == 0, "dead wolves come back only after five minutes")
  away()

  teleport(CART.x + 8, CART.z)
  wait_until(function() return named "Looter" end, 2, "the looter")
  local before = hero().experience
  wound(named("Looter").id, 100000)
  wait(1)
  assert(hero().experience > before, "the looter pays for his death")
  away()
  peace()
  press "Quicksave"
  wait(1)
  remember("experience", tostring(hero().experience))
end

local function play_on()
  continue_game()
  keep_alive(true)
  assert(tostring(hero().experience) == recall "experience", "the game goes on as it was saved")
  teleport(CART.x + 8, CART.z)
  wait(1)
  assert(not named "Looter", "the looter stays dead after a save and a restart")

  teleport(-92, 48)
  wait(1)
  assert(living_near(DEN) == 0, "the wolves are still dead")
  away()
  wait(300)
  teleport(-92, 48)
  wait(1)
  assert(living_near(DEN) == 4, "the pack is back after five minutes")
  for _, wolf in ipairs(agents("health", "maxHealth")) do
    if distance_between(wolf, DEN) < 25 then assert(wolf.health == wolf.maxHealth, "a wolf comes back at full health") end
  end
  kill_all_near(DEN)
  away()
  peace()

  -- The barrow's chief, killed, stays dead through a visit to the valley, and his men stand where they were left.
  to_scene("Barrow Portal", -1, "Level_Barrow")
  wait_until(function() return named "Chief" and named "Doorkeeper" end, 2, "the barrow's bandits")
  local chief, doorkeeper = named "Chief", named "Doorkeeper"
  wound(chief.id, 100000)
  wait(1)
  local experience = hero().experience
  to_scene("Valley Portal", 1, "Level_Rerod_Map")
  world.clear_enemies()
  to_scene("Barrow Portal", -1, "Level_Barrow")
  wait(1)
  assert(not named "Chief", "the chief stays dead")
  assert(hero().experience == experience, "and pays nothing more")
  assert(named "Doorkeeper" and distance_between(named "Doorkeeper", doorkeeper) < 2, "the doorkeeper stands where he was")
end

if STAGE == "restarted" then play_on() else play_the_valley() end
assert(#warnings() == 0, "the game warned: " .. table.concat(warnings(), "; "))
if STAGE ~= "restarted" then run_again "restarted" end
