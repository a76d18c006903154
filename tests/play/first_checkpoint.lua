-- The first steps of a new game pass the village's waystone, which saves before anything can go wrong, so that a hero
-- who drowns on the first dive comes back to the village instead of having only the way out to the menu.
-- run: --fps 60
-- run: --touch
local arena = require "support/arena"
local await = arena.await

new_game()
local saved_at
move(0, 1)
wait_until(function()
  for _, save in ipairs(saves()) do
    if save.type == "Checkpoint" and save.scene == "Level_Rerod_Map" then saved_at = hero() end
  end
  return saved_at
end, 5, "a save at the village's waystone")
move(0, 0)

teleport(45, -30, 2)
await("state", "Swimming", 3)
button_down "Dive"
await("underwater", true)
wait(1)
button_up "Dive"
await("dead", true, 90)
wait_until(function() return can_click "Load Last Save" end, 10, "the game-over menu to offer the last save")
click "Load Last Save"
wait_until(function() return hero() and hero().controllable and not hero().dead end, 20, "the hero back in the village")
wait(1)
local back = hero()
assert(math.abs(back.x - saved_at.x) < 2 and math.abs(back.z - saved_at.z) < 2, "the hero is not back at the village's waystone")
