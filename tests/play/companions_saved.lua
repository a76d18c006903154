-- A save keeps who follows the hero and where each companion stands: after a load, and after a restart, Brenna is in
-- his party where she was, Edric at his post by the well, each of them once, and their talk knows it. So does a visit
-- to the barrow, from which Brenna does not come along: she waits where he left her, and rejoins him when he is back.
local party, village = require "support/party", require "support/village"

local function assert_as_saved(at)
  wait_until(function() return party.follows "Brenna" end, 3, "Brenna to rejoin the hero")
  assert(not party.follows "Edric", "Edric joined by himself")
  assert(party.count "Brenna" == 1 and party.count "Edric" == 1, "a companion is there twice")
  assert(distance_between(party.get "Brenna", at.brenna) < 1.5, "Brenna is not where she was")
  assert(distance_between(party.get "Edric", at.edric) < 1.5, "Edric left his post")
  assert(dialogue_variable "BrennaFollows" == true and dialogue_variable "EdricFollows" == false)

  -- And she goes on with him.
  local here = hero()
  walk_to(here.x + 8, here.z - 6)
  wait(3)
  assert(party.get("Brenna").distanceToPlayer < 4, "Brenna does not follow after the load")
end

if STAGE == "restarted" then
  continue_game()
  local function place(name) return { x = tonumber(recall(name .. "_x")), z = tonumber(recall(name .. "_z")) } end
  assert_as_saved { brenna = place "brenna", edric = place "edric" }

  load_scene "Level_Barrow"
  assert(not pcall(party.get, "Brenna"), "Brenna came into the barrow")
  load_scene("Level_Rerod_Map", "Barrow")
  wait_until(function() return hero() and hero().controllable end, 10, "the hero back in the valley")
  wait_until(function() return party.follows "Brenna" end, 3, "Brenna to rejoin the hero")
  assert(party.count "Brenna" == 1 and party.count "Edric" == 1, "a companion is there twice")
  assert(party.get("Brenna").distanceToPlayer > 100, "Brenna did not wait in the village")
  return
end

new_game()
party.recruit("Brenna", "Come along", true)
walk_to(-34, -66)
wait(3)
local saved = { brenna = party.get "Brenna", edric = party.get "Edric" }
wait_until(function() return hero().can_save end, 3, "a moment to save")
press "Quicksave"
wait(1)

-- Sent home after the save, she is back in the party once it is loaded.
party.talk "Brenna"
village.answer("Go back", true)
village.finish()
assert(not party.follows "Brenna")
walk_to(-20, -62)
wait(2)
press "Quickload"
wait_for_scene()
wait_until(function() return hero() and hero().controllable end, 10, "the loaded game")
assert_as_saved(saved)

for name, place in pairs { brenna = saved.brenna, edric = saved.edric } do
  remember(name .. "_x", tostring(place.x))
  remember(name .. "_z", tostring(place.z))
end
run_again "restarted"
