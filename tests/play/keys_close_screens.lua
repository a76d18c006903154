-- Escape takes one step back: it closes whatever is open, and opens the pause menu only from play. On the pause menu
-- itself it does nothing, and "Resume" goes back to play. The key that opens
-- a screen closes it again, and one screen about the hero takes the place of another instead of stacking on it.
new_game()

local function screen_open() return can_click "Close" end
local function step(action)
  press(action)
  wait_frames(2)
end

local function resume()
  click "Resume"
  wait_frames(2)
  assert(not shows "Paused" and hero().controllable, "the pause menu did not close")
end

step "PauseMenu"
assert(shows "Paused", "the pause menu did not open")
step "PauseMenu"
assert(shows "Paused", "Escape closed the pause menu")
resume()

for _, screen in ipairs { "Inventory", "SkillWindow", "StatsWindow" } do
  step(screen)
  assert(screen_open(), screen .. " did not open")
  step "PauseMenu"
  assert(not screen_open() and not shows "Paused", "Escape did not close " .. screen)
  assert(hero().controllable, "play did not come back after " .. screen)
end

step "Inventory"
assert(shows "Inventory", "the inventory did not open")
step "SkillWindow"
assert(shows "Skills" and not shows "Inventory", "the skills did not take the inventory's place")
step "PauseMenu"
assert(not screen_open() and hero().controllable, "a screen was left under the skills")

step "Inventory"
step "Inventory"
assert(not screen_open() and hero().controllable, "the inventory did not close on its own key")

-- From the pause menu, Escape backs out of the save list to the menu, then to play.
step "PauseMenu"
click "Save Game"
wait_frames(2)
assert(shows "Save Your Game", "the save list did not open")
-- The prompt for a new save's name closes first, and nothing is saved.
click "New Save"
click "Save"
assert(can_click "Cancel", "the prompt for the save's name did not open")
step "PauseMenu"
assert(not can_click "Cancel" and shows "Save Your Game", "Escape did not close the prompt for the save's name")
step "PauseMenu"
assert(shows "Paused" and not shows "Save Your Game", "Escape did not go back to the pause menu")
step "PauseMenu"
assert(shows "Paused", "Escape left the pause menu")
resume()
