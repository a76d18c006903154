-- What conversations know travels in saves: quests, variables, the townsfolk's flags and Tilda's stock survive a save, a
-- restart and a load; an older save takes them back; a new game starts them afresh.
local village, world = require "support/village", require "support/world"
local HERBS = "Herbs for the Healer"

local function save_as(name)
  wait_until(function() return hero().can_save end, 3, "a moment to save")
  world.pause()
  click "Save Game"
  click "New Save"
  click "Save"
  for _ = 1, 45 do tap_key "Backspace" end
  click "Save Name"
  type_text(name)
  wait_frames(2)
  double_click "Accept"
  click "Close"
  click "Resume"
  wait_until(function() return hero().controllable end, 2, "the game to go on")
end

--- Opens Tilda's stall and gives whether its potions show as a stack of this many.
local function stall_shows(count, buy)
  village.talk "Tilda"
  village.answer("Show me", true)
  village.finish(true)
  wait_until(function() return can_click "Sell" end, 2, "the stall's window")
  if buy then
    for slot = 1, 20 do
      click("Slot " .. slot)
      if shows "Health Potion" then break end
    end
    click "Buy"
    wait_frames(2)
  end
  local shown = shows("x" .. count)
  click "Close"
  wait_until(function() return hero().controllable end, 2, "the stall to close")
  return shown
end

local function load_save(name)
  if scene() == "Main_Menu" then click "Load Game" else world.pause(); click "Load Game" end
  world.select_save(name)
  double_click "Load"
  wait_for_scene()
  wait_until(function() return hero() and hero().controllable end, 30, "the loaded hero")
  wait(0.5)
end

if STAGE == "restarted" then
  main_menu()
  load_save "Later"
  assert(quest(HERBS).state == "success" and dialogue_variable("HerbsBrought") == 5, "the finished quest")
  assert(not actor_field("Oswin", "FirstTimeTalking") and dialogue_variable("TimesHailed") == 1, "the townsfolk forgot")
  village.talk "Mira"
  assert(conversation().line:find "Thank you again", "Mira forgot the herbs: " .. conversation().line)
  village.finish()
  assert(stall_shows(7), "the stall forgot what was bought from it")

  load_save "Earlier"
  assert(quest(HERBS).state == "active" and quest(HERBS).tracked and dialogue_variable("HerbsBrought") == 0, "the older save")
  assert(conversation().tracked == HERBS, "the tracker does not show the quest of the older save")
  give("heartbloom", 5)
  wait_frames(2)
  assert(quest(HERBS).entries[1] == "success", "the fetch tracker did not come back with the save")
  assert(stall_shows(8), "the older save's stall lacks what was bought later")

  world.pause()
  double_click "Quit to Menu"
  new_game()
  assert(quest(HERBS).state == "unassigned" and not quest(HERBS).tracked, "a new game keeps the old quest")
  assert(actor_field("Oswin", "FirstTimeTalking") and dialogue_variable("TimesHailed") == 0, "a new game keeps old flags")
  assert(conversation().tracked == nil)
  return
end

new_game()
village.talk "Mira"
village.answer("I'll bring", true)
village.finish()
village.approach("Oswin", 3)
wait_until(function() return conversation().talking end, 2, "the reeve's welcome")
village.answer("I will", true)
village.finish()
village.approach("Hal", 2.5)
wait_until(function() return conversation().talking end, 2, "the watchman's hail")
village.finish()
village.approach("Mira", 4)
save_as "Earlier"

give("heartbloom", 5)
village.talk "Mira"
village.answer("Here they are", true)
village.finish()
grant_gold(100)
assert(stall_shows(7, true), "the potion was not bought")
save_as "Later"
run_again "restarted"
