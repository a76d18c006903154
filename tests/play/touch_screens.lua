-- Every screen of the game by fingers alone, on the narrowest and on a wide screen: from the start through the menus,
-- the HUD, the hero's screens, talk and trade, the map, the gem shop, saving and loading, the account, the console and
-- the reports. Text is typed on the keys on the screen. Each screen stays tidy: the on-screen controls lie over nothing
-- else, and every button that is tapped is reached.
-- run: --touch --size 1024x768
-- run: --touch --size 2400x1080

local village = require "support/village"

local function tap(label)
  click(label)
  wait(0.25)
end

--- Checks the screen, and takes a picture of it if SHOTS gives the start of a path.
local function inspect(name, text)
  wait(0.3)
  assert(not text or shows(text), name .. " does not show " .. tostring(text))
  assert_tidy()
  if os.getenv "SHOTS" then screenshot(os.getenv "SHOTS" .. name .. ".png") end
end

--- Taps out the text on the keys on the screen; a capital after Shift.
local function type_on_screen(text)
  assert(can_click "Done", "the keys on the screen are not up")
  for letter in text:gmatch "." do
    if letter == " " then
      click "Space"
    elseif letter:match "%u" then
      click "Shift"
      click("Key " .. letter:lower())
    else
      click("Key " .. letter)
    end
  end
  wait_frames(2)
end

local function three_fingers()
  for finger = 1, 3 do touch_down(finger, 0.3 + 0.1 * finger, 0.6) end
  wait_frames(2)
  for finger = 1, 3 do touch_up(finger) end
  wait(0.2)
end

-- The front end.
main_menu()
inspect("main menu", "New Game")
tap "Account"
inspect("account", "Sign In at Start")
tap "Sync Saves"
-- Nothing is saved yet, and each list says so.
inspect("sync", "No saves here.")
tap "Close"
tap "Back"
tap "Options"
inspect("options", "View Distance")
tap "Close"
tap "Extras"
inspect("extras", "Credits")
tap "Feedback"
tap "Feedback Subject"
inspect("feedback", "Done")
type_on_screen "Taps only"
assert(shows "Taps only", "the keys on the screen typed nothing")
-- The text of the tall field starts at its top, which the keys leave in view.
tap "Done"
tap "Feedback"
assert(locate("Done").y > 0.5, "the keys on the screen cover the start of the feedback")
type_on_screen "Fine"
inspect("feedback typed", "Fine")
tap "Done"
assert(not can_click "Done", "the keys on the screen stay up")
tap "Back"
tap "Close"
tap "New Game"
if can_click "Yes" then tap "Yes" end
wait_for_scene()
inspect("character", "Drag to turn")
tap "Mage"
tap "Begin"
wait_until(function() return hero() and hero().controllable end, 30, "the hero to control")

-- The HUD and the hero's screens, each from its button.
wait(1)
inspect("hud")
for _, button in ipairs { "Inventory", "Skills", "Stats", "Quests", "Map", "Shop" } do
  tap(button)
  assert(can_click "Close", button .. " did not open")
  inspect(button)
  tap "Close"
  assert(hero().controllable, button .. " did not give the hero back")
end
tap "Shop"
tap "Gems for Gold"
inspect("gems for gold", "Gems for Gold")
tap "Close"
tap "Close"

-- Talk, the quest that it gives, and trade.
village.approach "Mira"
inspect("prompt", "Talk")
tap "Talk"
wait_until(function() return conversation().talking end, 2, "the conversation with Mira")
inspect("conversation", "Mira the Healer")
village.answer("I'll bring", false)
village.finish()
-- The tracker, the call to level up and the side bar of the HUD keep clear of the on-screen controls and of each other.
grant_experience(400)
wait_until(function() return can_click "Level Up" end, 2, "the call to level up")
local tracker, call_up = rect_of "Quest Tracker", rect_of "Level Up"
assert(math.abs(tracker.x - call_up.x) * 2 >= tracker.width + call_up.width
  or math.abs(tracker.y - call_up.y) * 2 >= tracker.height + call_up.height, "the call to level up covers the quest tracker")
tap "More"
inspect("hud with a quest", "Herbs for the Healer")
tap "Less"
tap "Quests"
tap "Herbs for the Healer"
inspect("quest log", "Abandon")
tap "Close"
village.approach "Tilda"
tap "Talk"
wait_until(function() return conversation().talking end, 2, "the conversation with Tilda")
village.answer("Show me", false)
village.finish(true)
wait_until(function() return can_click "Sell" end, 2, "the stall's window")
tap "Sell"
inspect("trade", "Trade")
tap "Close"
wait_until(function() return hero().controllable end, 2, "the hero back from the stall")

-- Saving under a name typed by taps, and loading.
tap "Pause"
inspect("pause", "Paused")
tap "Save Game"
tap "New Save"
tap "Save"
tap "Save Name"
inspect("save name", "Name this save")
type_on_screen "By Taps 12"
-- Under the field high on the screen, and the last key taken back.
assert(locate("Done").y > locate("Save Name").y, "the keys on the screen cover the save's name")
tap "Backspace"
tap "Done"
tap "Accept"
wait_until(function() return shows "By Taps 1" end, 5, "the new save in the list")
inspect("save", "By Taps 1")
tap "Close"
tap "Load Game"
inspect("load", "By Taps 1")
assert(not shows "No saves yet.", "the list of saves says that it is empty")
tap "Close"
tap "Account"
inspect("account in play", "Sync Saves")
tap "Back"
tap "Resume"

-- The console and a report from it.
three_fingers()
inspect("console", "Type a command, or help")
tap "Command Line"
assert(locate("Done").y < locate("Command Line").y, "the keys on the screen cover the console's line")
type_on_screen "player.addGold(1)"
local gold = hero().gold
tap "Enter"
assert(hero().gold == gold + 1, "the command typed by taps did not run")
type_on_screen "nothing"
tap "Enter"
tap "Done"
inspect("console with a command", "Unknown command 'nothing'.")
tap "Unknown command 'nothing'.\nType 'help' to get a list of available commands."
tap "Report This"
inspect("bug report", "Report a Problem")
tap "Cancel"
tap "Close Console"
wait_until(function() return hero().controllable end, 2, "the hero back from the console")
