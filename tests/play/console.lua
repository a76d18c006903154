-- The developer console in the game: opened by key and by touch, its commands, its filters and a report from an error.
-- run:
-- run: --touch
local function command(text)
  type_text(text)
  tap_key "Return"
  wait_frames(2)
end

-- The number that a filter counts: the count drawn nearest to the right of its label.
local function count_of(filter)
  local label = locate(filter)
  local best, nearest
  for n = 0, 999 do
    for _, shown in ipairs(find_controls(tostring(n))) do
      local right = shown.x - label.x
      if shown.name == "Count" and math.abs(shown.y - label.y) < label.height / 2 and right > 0
          and (not nearest or right < nearest) then
        best, nearest = n, right
      end
    end
  end
  return assert(best, "no count on " .. filter)
end

local function open_console()
  if TOUCH then
    for finger = 1, 3 do touch_down(finger, 0.3 + 0.1 * finger, 0.6) end
    wait_frames(2)
    for finger = 1, 3 do touch_up(finger) end
  else
    tap_key "`"
  end
  wait_frames(2)
  assert(shows "Console", "the console did not open")
  -- A finger starts the typing with a tap on the line.
  if TOUCH then
    assert(not shows "Done", "the keys on the screen came up before the line was tapped")
    click "Command Line"
  end
end

new_game()
local before = hero()
assert(can_click "Pause")
open_console()
assert(not hero().controllable, "the hero takes input under the console")
assert(not can_click "Pause", "the HUD stays under the console")

-- Each module's commands act on the game.
command "player.addGold(500)"
assert(hero().gold == before.gold + 500, "addGold gave " .. (hero().gold - before.gold))
command "repeat"
assert(hero().gold == before.gold + 1000, "repeat did not run addGold again")
command "player.levelUp()"
assert(hero().level == before.level + 1, "levelUp")
command "player.increaseLevel(100000)"
assert(hero().level == 30, "increaseLevel stopped at " .. hero().level)
command "camera.setViewDistance(1000)"
assert(setting "ViewDistance" == 800, "the view distance is " .. tostring(setting "ViewDistance"))
command "game.setSFXVolume(0.25)"
assert(math.abs(setting "SFXVolume" - 0.25) < 1e-6)
command "player.equipSkill('warrior', 99999, 0)"
assert(shows "Skill with ID '99999' not found!")
command "help"
assert(shows "Gives the player some gold.")

-- Escape leaves the command line without running what it holds.
local held = hero().gold
type_text "player.addGold(5)"
tap_key "Escape"
wait_frames(2)
assert(hero().gold == held and shows "player.addGold(5)", "Escape ran the command")
click "Command Line"
for _ = 1, #"player.addGold(5)" do tap_key "Backspace" end

-- A command that fails says so and harms nothing; so does one that never ends.
local gold = hero().gold
local errors = count_of "Errors"
command "player.addGold(1"
assert(shows "Unknown command 'player.addGold(1'.")
command "while true do end"
assert(shows "Unknown command 'while true do end'.")
command "os.exit(1)"
assert(shows "Unknown command 'os.exit(1)'." and not has_quit())
assert(hero().gold == gold)
assert(count_of "Errors" == errors + 3, "the errors count " .. count_of "Errors")

-- The filters follow the log: a line shows and counts, and while its filter is off it hides but still counts.
local messages = count_of "Messages"
command "print('a line for the log')"
assert(shows "a line for the log")
assert(count_of "Messages" == messages + 1, "the messages count " .. count_of "Messages")
click "Messages"
assert(not shows "a line for the log", "the message filter did not hide its rows")
click "Command Line"
command "print('a line while hidden')"
assert(not shows "a line while hidden")
assert(count_of "Messages" == messages + 2, "a hidden line was not counted")
wait(0.2)
click "Messages"
assert(shows "a line for the log" and shows "a line while hidden")

-- A selected error opens the bug report filled in.
click "Unknown command 'os.exit(1)'.\nType 'help' to get a list of available commands."
click "Report This"
wait(0.1)
assert(shows "Report a Problem", "the report screen did not open")
assert(not shows "Type a command, or help", "the console stays shown under the report")
screenshot(os.getenv "PICTURES" and os.getenv "PICTURES" .. "/bug_report.png" or "/dev/null")
-- Sent where nothing answers, it says so and keeps its text.
expect_error "The screenshot could not be uploaded"
expect_error "The bug report could not be sent"
click "Email"
type_text "tester@velmorian.test"
click "Send"
wait_until(function() return shows "Your bug report could not be sent! Please try again." end, 10, "the refusal")
click "OK"
wait_frames(2)
assert(shows "Report a Problem" and shows "Type 'help' to get a list of available commands.", "the report lost its text")
click "Cancel"
wait_frames(2)
assert(shows "Type a command, or help", "the console did not come back")

-- Closing gives the hero back, and time runs. With keys, Escape leaves the line first and then closes the console,
-- and opens no pause menu on the way.
if TOUCH then
  click "Close Console"
else
  click "Command Line"
  for _ = 1, 2 do
    assert(shows "Type a command, or help", "Escape closed the console while the line was being typed on")
    tap_key "Escape"
    wait_frames(2)
  end
  assert(not shows "Paused", "Escape opened the pause menu under the console")
end
wait_frames(2)
assert(not shows "Type a command, or help")
wait_until(function() return hero().controllable end, 2, "the hero to take input again")
assert(can_click "Pause", "the HUD did not come back")
