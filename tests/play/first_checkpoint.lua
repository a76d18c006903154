-- The first steps of a new game pass the village's waystone, which saves before anything can go wrong, so that a hero
-- who drowns on the first dive comes back to the village instead of having only the way out to the menu.
-- run: --fps 60
-- run: --touch
local arena = require "support/arena"
local await = arena.await

local WAYSTONE = { x = -16, z = -88 }

new_game()
-- By the shortest way to the lake, which is what a newcomer sees first, off to the right.
walk_to(12, -44)
local saved = false
for _, save in ipairs(saves()) do saved = saved or save.type == "Checkpoint" and save.scene == "Level_Rerod_Map" end
assert(saved, "the way from the start to the lake passes no waystone")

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
assert(distance_between(hero(), WAYSTONE) < 10, "the hero is not back at the village's waystone")
