-- The valley and the barrow keep their chests, bags, keys and doors while the hero is away, and so does a save.
local world = require "support/world"

local function go(portal, side, arrival)
  local before, health = hero_record(), hero().health
  world.approach(world.find("Portal", portal), 0, side * 1.3, "Use")
  use "Interact"
  wait_for_scene()
  assert(scene() == arrival and hero().controllable)
  assert(hero_record() == before and hero().health >= health, "the hero arrives with all they had")
  world.clear_enemies()
end

local function to_barrow() go("Barrow Portal", -1, "Level_Barrow") end
local function to_valley() go("Valley Portal", 1, "Level_Rerod_Map") end
local function at_door(prompt) world.approach(world.find("DungeonDoor", "Chief's Door"), 0, -1.6, prompt) end
local function at_chest(prompt) world.approach(world.find("Chest", "Mill Chest"), 0, -1.1, prompt) end

local function check_barrow()
  assert(not objects("PickupLoot")[1], "the key stays taken")
  at_door "Open"
end

local function check_valley()
  at_chest "Search(Empty)"
  local bags = objects "LootBag"
  assert(#bags == 1 and ("%.2f %.2f"):format(bags[1].x, bags[1].z) == recall "bag", "the bag lies where it was dropped")
  world.approach(bags[1], 0.5, 0.5, "Search")
  use "Interact"
  wait(0.5)
  assert(shows "5", "the bag holds the five potions")
  click "Close"
  wait(0.5)
end

if STAGE == "saved in the barrow" then
  continue_game()
  world.clear_enemies()
  check_barrow()
  to_valley()
  return check_valley()
end

new_game()
world.clear_enemies()
press "Inventory"
drag("Slot 1", "Drop")
if can_click "Yes" then click "Yes" end
click "Close"
local bag = objects("LootBag")[1]
remember("bag", ("%.2f %.2f"):format(bag.x, bag.z))

at_chest "Search"
use "Interact"
wait_until(function() return can_click "Take All" end, 3, "the chest to open")
click "Take All"
if can_click "Close" then click "Close" end
wait(1.5)

to_barrow()
assert(#objects "LootBag" == 0)
at_door "*Locked*"
use "Interact"
wait(1.5)
assert(shows "*Locked*")

local key = objects("PickupLoot")[1]
teleport(key.x, key.z, key.y + 0.2)
wait(0.5)
use "Interact"
wait(0.5)

-- Walking off while the door swings must not jam it.
at_door "Unlock"
use "Interact"
local door = world.find("DungeonDoor", "Chief's Door")
teleport(door.x, door.z - 6, door.y + 0.1)
wait(1.5)
at_door "Close"
walk_to(door.x, door.z + 4)

to_valley()
assert(distance_between(hero(), world.find("Portal", "Barrow Portal")) < 10, "the hero comes out where they went in")
check_valley()
to_barrow()
check_barrow()

press "Quicksave"
run_again "saved in the barrow"
