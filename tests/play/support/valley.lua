-- The first chapter's moves: the sunken chest off the pier, the ride north on the horse, the fights on the way to the
-- bandits' camp and in the barrow down to its chief, and a save by the key or, with fingers, through the menu. Each
-- milestone is told to `note`.
local adventurer = require "support/adventurer"
local go, interact, loot = adventurer.go, adventurer.interact, adventurer.loot
local valley = {}

local function at(x, z) return { x = x, z = z } end

function valley.await(state, seconds)
  wait_until(function() return hero().state == state end, seconds, "the state " .. state)
end
local await = valley.await

function valley.raise_the_sunken_chest()
  local chest, gold = adventurer.find("Chest", "Lake Chest"), hero().gold
  go(at(26, -44), 0.6)
  face(60, -44)
  move(0, 1)
  wait_until(function() return hero().x > 30.7 end, 3, "the end of the pier")
  use "JumpDodgeKick"
  await("Diving", 0.3)
  await("Swimming", 3)
  face(chest.x, chest.z)
  wait_until(function() return distance_between(hero(), chest) < 1.4 end, 10, "the water above the chest")
  move()
  button_down "Dive"
  wait_until(function() return hero().y < chest.y + 1 end, 8, "the lake's bed")
  button_up "Dive"
  use "Interact"
  adventurer.take_all()
  assert(hero().gold > gold, "the sunken chest holds gold")

  button_down "SwimUp"
  wait_until(function() return not hero().underwater end, 8, "the surface")
  wait(1)
  button_up "SwimUp"
  walk_to(36, -44)
  face(0, -44)
  move(0, 1)
  wait_until(function() return shows "Climb" end, 5, "the pier's edge")
  move()
  use "Climb"
  await("Exploration", 4)
end

--- Through the pause menu with fingers, as a new save called `title`; by the quicksave key otherwise.
function valley.save(title)
  if not TOUCH then return use "Quicksave" end
  click "Pause"
  click "Save Game"
  click "New Save"
  click "Save"
  type_text(title)
  click "Accept"
  wait_until(function() return shows(title .. " - ") end, 2, "the new save in the list")
  click "Close"
  click "Resume"
end

--- Calls the horse, and mounts it from its side by walking round to it.
function valley.mount()
  await("Exploration", 20)
  use "SummonHorse"
  wait_until(function() return horse() and horse().state == "Idle" end, 15, "the horse")
  wait(1)
  local yaw = horse().yaw
  local side = angle_between(yaw, heading(horse(), hero())) > 0 and 90 or -90
  for _, metres in ipairs { 4, 1.3 } do
    walk_to(horse().x + metres * math.sin(math.rad(yaw + side)), horse().z + metres * math.cos(math.rad(yaw + side)), 0.35)
  end
  assert(shows "Mount", "beside the horse, the hero is offered to mount")
  use "Interact"
  wait_until(function() return horse().state == "Exploration" end, 4, "the saddle")
end

--- Rides north at a canter until `z`, and gets down.
function valley.ride_north(z)
  valley.mount()
  use "HorseSpeedToggle"
  wait_until(function()
    local turn = angle_between(horse().yaw, heading(horse(), { x = -16, z = z + 8 }))
    move(turn > 8 and 1 or turn < -8 and -1 or 0, math.abs(turn) < 40 and 1 or 0)
    return horse().z > z
  end, 30, "the end of the ride")
  move()
  wait(1.5)
  use "DismountHorse"
  await("Exploration", 3)
end

--- From the pier to the camp's chest: the lake, the first bandit, the patrol by the Ranger's bow, the camp.
function valley.to_the_camp(note)
  valley.raise_the_sunken_chest()

  go(at(-17, -14))
  adventurer.clear(at(-12, -8), 10)
  note "the first bandit is down"
  assert(adventurer.potions == 0 and hero().class == "Warrior", "the first fight needs no potion")

  go(at(-17, 0))
  adventurer.rest()
  valley.ride_north(18)

  adventurer.become "Ranger"
  adventurer.clear(at(20, 48), 22)
  note "the patrol is down"
  adventurer.rest()

  adventurer.become "Warrior"
  go(at(28, 66))
  adventurer.clear(at(36, 82), 18)
  note "the camp is cleared"
  loot "Camp Chest"
end

--- From the barrow's entrance to the chief's chest: the guard room by the Mage's spells, the store, the locked door and
--- its key, and the chief.
function valley.barrow(note)
  adventurer.become "Mage"
  adventurer.clear(at(36, -54), 6)
  note "the guard room is cleared"
  adventurer.rest()

  adventurer.become "Warrior"
  adventurer.clear(at(26, -34), 11)
  loot "Store Chest"

  interact("DungeonDoor", "Chief's Door", 1.8)
  wait(1.5)
  assert(find_path(28, -12).incomplete, "the chief's door is locked")
  interact("PickupLoot", "Iron Key", 1.1)
  note "the key is found"
  interact("DungeonDoor", "Chief's Door", 1.8)
  wait(1.5)

  adventurer.clear(at(28, -10), 11)
  note "the chief is down"
  assert(not adventurer.is_alive "Chief")
  loot "Chief's Chest"
  assert(hero().level == 4, "the chapter ends at level 4, not " .. hero().level)
end

return valley
