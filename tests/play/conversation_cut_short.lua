-- A conversation cut short, by a change of scene or by its speaker's going, still ends: the hero can walk again and
-- has his HUD, and nothing of it stays on the screen.
local village = require "support/village"

local function back_in_control(why)
  wait_until(function() return hero() and hero().controllable and conversation().hud end, 10, "control and the HUD after " .. why)
  assert(not conversation().talking and not shows "Continue" and not shows "Mira the Healer", "the conversation outlived " .. why)
end

new_game()
village.talk "Mira"
assert(not conversation().hud)
load_scene("Level_Barrow", "Entrance")
back_in_control "a change of scene"

load_scene("Level_Rerod_Map", "Start")
village.talk "Bram"
destroy_object "Bram"
back_in_control "the speaker's going"
move(0, 1)
wait(0.5)
move(0, 0)
