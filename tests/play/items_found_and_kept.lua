-- Everything that can be found is taken with ordinary input, and stays taken across a save and a load.
-- run: --fps 60
-- run: --fps 15

local function ready()
  wait_until(function() return not is_loading() and hero() and hero().controllable and hero().weapon ~= "fists" end, 15, "the hero")
end

local function take(x, z, prompt)
  teleport(x, z - 0.9)
  wait_until(function() return shows(prompt) end, 2, "the prompt " .. prompt)
  press "Interact"
  wait(0.2)
end

local function take_all()
  wait_until(function() return can_click "Take All" end, 3, "the window")
  click "Take All"
  wait(0.2)
end

local function close()
  click "Close"
  wait(0.8)
end

new_game()
load_scene "Sandbox_Items"
ready()
local gold, potions = hero().gold, carried "health_potion"

take(4, 6, "Take Gold")
assert(hero().gold == gold + 25 and shows "+25 Gold")
take(7, 6, "Take")
take(10, 6, "Take")
take(-8, 6, "Harvest")
assert(not shows "Harvest")

take(0, 5.6, "Search")
take_all()
close()
assert(shows "Search(Empty)")

-- A fallen enemy's bag lies where it fell, and is part of the scene from then on.
teleport(0, -4)
spawn("characters/bandit", 0, -2.5)
keep_alive(true)
wait_until(function()
  press "Attack"
  wait(0.2)
  return #objects "LootBag" > 0
end, 60, "the bandit's bag")
wait_until(function() return hero().can_save end, 30, "a quiet moment")
gold = hero().gold

press "Quicksave"
wait(0.5)
give("wolf_pelt", 3)
press "Quickload"
wait_until(is_loading, 2, "the load")
ready()

assert(hero().gold == gold and hero().experience > 0)
for key, count in pairs { crypt_key = 1, bandit_sabre = 1, garnet_ring = 1, heartbloom = 2, health_potion = potions + 2, wolf_pelt = 0 } do
  assert(carried(key) == count, ("the hero carries %d of %s"):format(carried(key), key))
end
assert(#objects "PickupGold" == 0 and #objects "PickupLoot" == 1)
teleport(-8, 5.2)
wait(0.3)
assert(not shows "Harvest")

local bag = assert(objects "LootBag"[1], "the bag was not saved")
take(bag.x, bag.z, "Search")
take_all()
close()
assert(#objects "LootBag" == 0 and not shows "Search")
