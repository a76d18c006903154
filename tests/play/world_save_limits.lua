-- Quick saves and autosaves are trimmed, checkpoints are not, and nobody saves in the air.
local world = require "support/world"

if STAGE then
  assert(world.count_saves "QuickSave" == 3 and world.count_saves "AutoSave" == 3 and world.count_saves "Checkpoint" == 2)
  for _, save in ipairs(saves()) do assert(save.picture_bytes > 0, save.title .. " has no picture") end
  return
end

new_game()
world.clear_enemies()

expect_error "Can't save the game right now!"
teleport(hero().x, hero().z, hero().y + 3)
press "Quicksave"
assert(#saves() == 0)
wait(2)

local ids = {}
for i = 1, 5 do
  autosave()
  wait_frames(2)
  press "Quicksave"
  ids[i] = saves()[1].id
  teleport(hero().x + 1, hero().z)
  wait(0.3)
end
assert(#saves() == 6 and saves()[1].id == ids[5] and saves()[5].id == ids[3], "the newest three of each are kept")

local saved_x = hero().x - 1
press "Quickload"
press "Quickload"
-- Neither of these may stop the game behind the loading screen.
wait(1)
press "PauseMenu"
press "Inventory"
wait_for_scene()
if can_click "Close" then click "Close" end
assert(math.abs(hero().x - saved_x) < 0.05 and hero().controllable)
world.clear_enemies()

local function pass_the_waystone()
  teleport(-22, -70)
  walk_to(-17, -92)
end
-- In a fight, a waystone neither saves nor asks to, and stays ready for the next time.
keep_alive(true)
teleport(-22, -70)
spawn("Characters/Bandit", -19, -70)
wait_until(function() return hero().in_combat end, 5, "a fight")
pass_the_waystone()
assert(hero().in_combat and world.count_saves "Checkpoint" == 0, "a waystone saved in a fight")
assert(#warnings() == 0, "a waystone passed in a fight warned: " .. table.concat(warnings(), "; "))
world.clear_enemies()
keep_alive(false)
pass_the_waystone()
pass_the_waystone()
assert(world.count_saves "Checkpoint" == 1, "a waystone rests after it has saved")
teleport(-22, -70)
wait(60)
pass_the_waystone()
run_again "the files"
