-- The road on from the barrow, told in conversations: the letter in the chief's chest sends the hero to the reeve, the
-- reeve gives him the key of the High Pass, the pass leads down to Aldmere, and its warden sends him on to the Bandit
-- Fort and on. The tracked quest always says where to go next, and a save made in Aldmere keeps every step in a new
-- process. Teleports only spare the long walks; the fort's outlaws are taken away, as the fight is not this script's.
-- run:
-- run: --touch
local village, world = require "support/village", require "support/world"

local LETTER, GATE, ROAD, FORT = "The Reeve's Letter", "Beyond the High Pass", "The Road to Aldmere", "The Bandit Fort"



local function arrive(scene_name)
  wait_for_scene()
  wait_until(function() return scene() == scene_name and hero() and hero().controllable end, 30, "the hero in " .. scene_name)
end

local function through(portal, side, scene_name)
  world.approach(world.find("Portal", portal), 0, side * 1.3, "Use")
  use "Interact"
  arrive(scene_name)
end

--- Talks to a townsperson from the side of Aldmere's square, by the interact key.
local function talk(name)
  local person = village.find(name)
  local square = { x = 260 + world.offset().x, z = 1020 + world.offset().z }
  local dx, dz = square.x - person.x, square.z - person.z
  local length = math.sqrt(dx * dx + dz * dz)
  teleport(person.x + dx / length * 1.8, person.z + dz / length * 1.8)
  wait_until(function() return shows "Talk" end, 2, "the prompt to talk to " .. name)
  use "Interact"
  wait_until(function() return conversation().talking end, 2, "the conversation with " .. name)
end

local function tracks(name, text)
  wait_frames(2)
  assert(conversation().tracked == name, ("%s is tracked, not %s"):format(tostring(conversation().tracked), name))
  assert(shows(text), "the tracker does not say: " .. text)
end

if STAGE == "loaded" then
  main_menu()
  click "Continue"
  arrive "Level_Highlands"
  local here = truly(hero())
  assert(math.abs(here.x - 260) < 15 and math.abs(here.z - 1020) < 15, ("the hero is back at %.0f, %.0f"):format(here.x, here.z))
  for name, state in pairs { [LETTER] = "success", [GATE] = "success", [ROAD] = "success", [FORT] = "active" } do
    assert(quest(name).state == state, ("%s is %s after loading"):format(name, quest(name).state))
  end
  tracks(FORT, "Fort Ledger")
  talk "Edda"
  assert(conversation().line:find "past the Greywood", "the warden does not wait for the ledger: " .. conversation().line)
  assert(#conversation().answers == 1, "the ledger can be handed in before it is found")
  village.answer("I'm on my way", not TOUCH)
  village.finish()

  -- The ledger lies in the captain's chest inside the fort, and the warden sends the hero on for it.
  stride_to(-650, 1500)
  wait(2)
  world.clear_enemies()
  wait(1)
  local chest = world.find("Chest", "Captain's Chest")
  teleport(chest.x, chest.z - 1.3)
  wait_until(function() return shows "Search" end, 2, "the prompt to search the captain's chest")
  use "Interact"
  wait_until(function() return can_click "Take All" end, 3, "the captain's chest")
  click "Take All"
  wait_frames(3)
  if can_click "Close" then click "Close" end
  assert(quest(FORT).entries[1] == "success", "the ledger does not count for its quest")
  stride_to(250, 1005)
  wait(2)
  talk "Edda"
  village.answer("It is done", not TOUCH)
  click "Continue"
  wait_until(function() return #conversation().answers > 0 end, 3, "the warden's next errand")
  village.answer("I'll see to it", not TOUCH)
  village.finish()
  assert(quest(FORT).state == "success" and carried "fort_ledger" == 0, "the ledger was not handed over")
  tracks("The Hunting Grounds", "Deer Hides")

  -- Jory's stall sells the next tier after the valley's: a second claymore, beside the warden's reward.
  talk "Jory"
  village.answer("Show me", not TOUCH)
  village.finish(true)
  wait_until(function() return shows "Trade" and can_click "Sell" end, 2, "the stall's window")
  local gold, claymores = hero().gold, carried "wardens_claymore"
  for slot = 1, 20 do
    assert(can_click("Slot " .. slot), "the stall has no claymore")
    click("Slot " .. slot)
    wait_frames(1)
    if shows "Warden's Claymore" then break end
  end
  click "Buy"
  wait_frames(2)
  assert(carried "wardens_claymore" == claymores + 1 and hero().gold < gold, "the claymore was not bought")
  return
end

new_game()
village.approach("Oswin", 3)
wait_until(function() return conversation().talking end, 2, "the reeve's welcome")
village.answer("I will", not TOUCH)
village.finish()

-- The letter lies in the chief's chest, behind his door.
through("Barrow Portal", -1, "Level_Barrow")
world.clear_enemies()
world.approach(world.find("Chest", "Chief's Chest"), 0, -1.3, "Search")
use "Interact"
wait_until(function() return can_click "Take All" end, 3, "the chief's chest")
click "Take All"
wait_frames(3)
assert(carried "sealed_letter" == 1, "the chief's chest did not hold the letter")
if can_click "Close" then click "Close" end
through("Valley Portal", 1, "Level_Rerod_Map")

village.talk "Oswin"
village.answer("I found it", not TOUCH)
village.finish()
assert(quest(LETTER).state == "success" and cloud_flag "WorldMap.HighPass", "the reeve does not hand over the key of the pass")
tracks(GATE, "gate of the High Pass")

-- Up through the gate, which the key opens, and down into the highlands.
through("High Pass Portal", -1, "Level_Highlands")
wait_until(function() return quest(GATE).state == "success" end, 3, "the gate quest to end in the highlands")
tracks(ROAD, "Aldmere")

stride_to(250, 1005)
wait(2)
talk "Edda"
local before = hero()
village.answer("Reeve Oswin", not TOUCH)
click "Continue"
wait_until(function() return #conversation().answers > 0 end, 3, "the warden's first errand")
village.answer("I'll see to it", not TOUCH)
village.finish()
assert(quest(ROAD).state == "success" and hero().gold == before.gold + 150, "the warden's reward")
assert(carried "ember_staff" == 1, "the warden's staff")
tracks(FORT, "Fort Ledger")

world.clear_enemies()
wait_until(function() return hero().can_save end, 3, "a moment to save")
if TOUCH then
  click "Pause"
  click "Save Game"
  click "New Save"
  click "Save"
  type_text "Aldmere"
  click "Accept"
  wait_until(function() return shows "Aldmere - " end, 2, "the new save in the list")
  click "Close"
  click "Resume"
else
  press "Quicksave"
end
wait_frames(2)
run_again "loaded"
